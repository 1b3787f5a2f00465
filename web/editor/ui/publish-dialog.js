// The publish dialog: where the website goes, a test of the connection, then the upload
// with its progress and the ending the host reports. The project keeps the connection
// without its secret; the password goes straight to the desktop's secret store.
import { exportFileSet } from '../../export/files.js';
import { siteSettings } from '../../document/settings.js';
import { isPlainObject } from '../../document/values.js';
import { edit } from '../edit.js';
import { afterPageData } from '../page-data/arrival.js';
import { state } from '../state.js';
import { checkReadability, showQuickFindings } from './export-findings.js';

const DEFAULT_PORTS = { sftp: 22, ftps: 21, ftp: 21 };
const PROGRESS_EVERY_MS = 200;

const byId = (id) => document.getElementById(id);

// The key file chosen in this session and a server identity waiting for the person's word.
let keyFile = null;
let offeredIdentity = null;

// The website's address as a full web address: "cafeluna.hu" becomes "https://cafeluna.hu/".
function fullAddress(typed) {
  const text = String(typed ?? '').trim();
  if (!text) return '';
  return /^https?:\/\//i.test(text) ? text : `https://${text}/`;
}

/// Read the connection kept in a document's settings: { kind, host, port, user, folder }.
export function keptConnection(doc) {
  const kept = siteSettings(doc).publish;
  const connection = isPlainObject(kept) ? kept : {};
  const kind = Object.hasOwn(DEFAULT_PORTS, connection.kind) ? connection.kind : 'sftp';
  const port = Number.isInteger(connection.port) && connection.port > 0 && connection.port < 65536 ? connection.port : DEFAULT_PORTS[kind];
  const text = (value) => (typeof value === 'string' ? value : '');
  return { kind, host: text(connection.host), port, user: text(connection.user), folder: text(connection.folder) };
}

// The connection as the dialog shows it, with the address.
function typedConnection() {
  return {
    kind: byId('publishKind').value,
    host: byId('publishHost').value.trim(),
    port: Number(byId('publishPort').value),
    user: byId('publishUser').value.trim(),
    folder: byId('publishFolder').value.trim(),
    address: fullAddress(byId('publishAddress').value),
  };
}

// Show the fields that belong to the chosen kind of connection.
function showKind() {
  const kind = byId('publishKind').value;
  byId('publishPlainWarning').hidden = kind !== 'ftp';
  byId('publishKeyRow').hidden = kind !== 'sftp';
}

// Keep the connection (never its secret) in the project and the address in the Website group, as one undo step.
function keepInProject({ address, ...connection }) {
  edit((doc) => {
    const settings = siteSettings(doc);
    const kept = { kind: connection.kind, host: connection.host, port: connection.port, user: connection.user, folder: connection.folder };
    if (JSON.stringify(keptConnection(doc)) === JSON.stringify(kept) && (settings.siteUrl ?? '') === address) return false;
    doc.site.settings = { ...settings, publish: kept, siteUrl: address };
    return true;
  }, { panel: true });
}

function say(text, tone = '') {
  const result = byId('publishResult');
  result.textContent = text;
  result.dataset.tone = tone;
}

// Lock the fields while the host works, with Close turned into Cancel during an upload.
function busy(on, uploading = false) {
  for (const control of byId('publishDialog').querySelectorAll('input, select, #publishTest, #publishGo, #publishKey, #publishForget')) control.disabled = on;
  byId('publishClose').textContent = uploading ? 'Cancel' : 'Close';
  byId('publishProgress').hidden = !uploading;
}

function kilobytes(bytes) {
  return `${Math.ceil(bytes / 1024).toLocaleString('en')} kB`;
}

/// Describe publishing progress: "3 of 12 files, 140 kB of 2,048 kB".
export function progressText({ filesDone, filesTotal, bytesDone, bytesTotal }) {
  return `${filesDone} of ${filesTotal} files, ${kilobytes(bytesDone)} of ${kilobytes(bytesTotal)}`;
}

// Follow the host's progress until `running` settles.
async function followProgress(host, running) {
  let done = false;
  running.finally(() => { done = true; });
  while (!done) {
    const progress = await host.progress().catch(() => null);
    // Until the host has counted what to send, there is nothing to count up to.
    if (progress?.running && progress.filesTotal > 0) {
      byId('publishBar').max = Math.max(progress.bytesTotal, 1);
      byId('publishBar').value = progress.bytesDone;
      byId('publishCount').textContent = progressText(progress);
    }
    await new Promise((resolve) => setTimeout(resolve, PROGRESS_EVERY_MS));
  }
}

// Hand a typed password to the secret store, and empty the field at once.
async function keepPassword(host, connection) {
  const field = byId('publishPassword');
  const secret = field.value;
  field.value = '';
  if (secret) await host.keepLogin(connection, secret);
}

// Show the host's answer: an ending, or a new server identity to accept.
function showAnswer(answer) {
  offeredIdentity = answer.end === 'new-identity' ? answer.identity : null;
  byId('publishTrust').hidden = !offeredIdentity;
  if (offeredIdentity) {
    byId('publishFingerprint').textContent = offeredIdentity;
    byId('publishGo').textContent = 'Trust and Publish';
    say(`${answer.text} Compare this fingerprint with the one your hosting service shows, and go on only if they match.`);
    return;
  }
  byId('publishGo').textContent = 'Publish';
  const tone = answer.end === 'live' || answer.end === 'nothing-changed' ? 'good' : answer.end === 'failed' ? 'bad' : '';
  say(answer.text, tone);
}

async function run(task) {
  const host = window.LoomwellHost.publish;
  const connection = typedConnection();
  const accept = offeredIdentity;
  keepInProject(connection);
  try {
    await keepPassword(host, connection);
    const answer = await task(host, { ...connection, keyFile, accept });
    showAnswer(answer);
  } catch (error) {
    showAnswer({ end: 'failed', text: String(error) });
  } finally {
    busy(false);
  }
}

async function publishNow() {
  busy(true, true);
  byId('publishBar').value = 0;
  byId('publishCount').textContent = '';
  say('Uploading…');
  await run((host, connection) => {
    const running = host.start(exportFileSet(state.doc), { ...connection, project: siteSettings(state.doc).siteName ?? '' });
    followProgress(host, running);
    return running;
  });
}

async function testNow() {
  busy(true);
  say('Trying the connection…');
  await run((host, connection) => host.test(connection));
}

async function forgetNow() {
  const host = window.LoomwellHost.publish;
  const connection = typedConnection();
  await host.forget(connection).catch(() => {});
  edit((doc) => {
    const { publish, ...settings } = siteSettings(doc);
    if (publish === undefined) return false;
    doc.site.settings = settings;
    return true;
  }, { panel: true });
  keyFile = null;
  byId('publishKeyName').textContent = '';
  say('Loomwell forgot this connection and its password.');
}

/// Open the publish dialog with the project's connection, the Website group's address and the
/// findings of the export checks, as the export dialog shows them before anything is written.
export function openPublishDialog() {
  const connection = keptConnection(state.doc);
  byId('publishKind').value = connection.kind;
  byId('publishHost').value = connection.host;
  byId('publishPort').value = String(connection.port);
  byId('publishUser').value = connection.user;
  byId('publishFolder').value = connection.folder;
  byId('publishAddress').value = fullAddress(siteSettings(state.doc).siteUrl);
  byId('publishPassword').value = '';
  offeredIdentity = null;
  byId('publishTrust').hidden = true;
  byId('publishGo').textContent = 'Publish';
  say('');
  showKind();
  busy(false);
  const dialog = byId('publishDialog');
  const quick = showQuickFindings(state.doc, dialog);
  dialog.showModal();
  checkReadability(state.doc, quick, dialog);
}

/// Make the Publish… button (shown only inside the program) open the dialog, and wire its buttons.
export function setUpPublishDialog() {
  if (!window.LoomwellHost?.publish) return;
  const publish = window.LoomwellHost.publish;
  byId('btnPublish').hidden = false;
  byId('btnPublish').addEventListener('click', afterPageData(openPublishDialog));
  byId('publishKind').addEventListener('change', () => {
    const port = byId('publishPort');
    if (Object.values(DEFAULT_PORTS).includes(Number(port.value))) port.value = String(DEFAULT_PORTS[byId('publishKind').value]);
    showKind();
  });
  byId('publishKey').addEventListener('click', async () => {
    const path = await publish.chooseKey().catch(() => null);
    if (typeof path !== 'string') return;
    keyFile = path;
    byId('publishKeyName').textContent = path.split('/').pop();
  });
  byId('publishGo').addEventListener('click', publishNow);
  byId('publishTest').addEventListener('click', testNow);
  byId('publishForget').addEventListener('click', forgetNow);
  byId('publishClose').addEventListener('click', () => {
    if (byId('publishClose').textContent === 'Cancel') publish.cancel();
    else byId('publishDialog').close();
  });
  // Escape during an upload cancels it rather than hiding a running publish.
  byId('publishDialog').addEventListener('cancel', (event) => {
    if (byId('publishClose').textContent !== 'Cancel') return;
    event.preventDefault();
    publish.cancel();
  });
}
