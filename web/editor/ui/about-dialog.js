// The About dialog: the version the host reports, the guide, the start-up choice and the credits.
import { fillStartupList } from './startup-choice.js';

const byId = (id) => document.getElementById(id);
const SYSTEM_WORDS = { Windows: 'Windows', Mac: 'the Mac', Linux: 'Linux' };

/// Write the version line from the host's app info, or "" when it names no version.
export function versionLine(info) {
  if (!info || typeof info !== 'object') return '';
  const version = String(info.version ?? '').replace(/[^A-Za-z0-9.-]/g, '').slice(0, 20);
  if (!version) return '';
  const system = SYSTEM_WORDS[info.system];
  return `Version ${version}${system ? ' for ' + system : ''}.`;
}

async function askVersion(host, line) {
  if (typeof host?.appInfo !== 'function') return;
  try {
    const text = versionLine(await host.appInfo());
    if (!text) return;
    line.textContent = text;
    line.hidden = false;
  } catch {
    // Without an answer the dialog simply shows no version.
  }
}

/// Open the About dialog (nothing happens while it is open already).
export function showAbout() {
  const dialog = byId('aboutDialog');
  if (dialog.open) return;
  const line = byId('aboutVersion');
  line.textContent = '';
  line.hidden = true;
  fillStartupList(byId('aboutStartPick'), true);
  dialog.showModal();
  byId('aboutClose').focus();
  askVersion(window.LoomwellHost ?? null, line);
}

function openGuide() {
  const host = window.LoomwellHost ?? null;
  if (typeof host?.openGuide === 'function') {
    Promise.resolve().then(() => host.openGuide()).catch(() => {});
    return;
  }
  window.open('Start-Here.html', '_blank', 'noopener');
}

/// Wire the About dialog's buttons and the two toolbar buttons that open it.
export function setUpAboutDialog() {
  byId('btnAbout').addEventListener('click', showAbout);
  byId('btnHelp').addEventListener('click', showAbout);
  byId('aboutGuide').addEventListener('click', openGuide);
  byId('aboutClose').addEventListener('click', () => byId('aboutDialog').close());
}
