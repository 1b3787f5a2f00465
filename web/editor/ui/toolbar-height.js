// Publishes the toolbar's height as "--tbh", which the sticky columns sit under.

/// Measure the toolbar whenever it changes size (at most once a frame) and set "--tbh" on the root.
export function followToolbarHeight() {
  const toolbar = document.getElementById('toolbar');
  let pending = false;
  const publish = () => {
    pending = false;
    const height = Math.ceil(toolbar.getBoundingClientRect().height);
    document.documentElement.style.setProperty('--tbh', `${height}px`);
  };
  new ResizeObserver(() => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(publish);
  }).observe(toolbar);
}
