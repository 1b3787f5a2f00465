// The editor page's start-up: tell the host once the page has settled.
window.LoomwellHost?.ready();
