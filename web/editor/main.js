// The editor page's start-up: the starter document on the canvas, then tell the host.
import { makeStarterDocument } from './project/templates.js';
import { state } from './state.js';
import { startShell } from './ui/shell.js';

state.doc = makeStarterDocument();
state.pageId = 'home';
startShell();
window.LoomwellHost?.ready();
