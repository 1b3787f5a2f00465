// A small client of the W3C WebDriver protocol over fetch: enough to start
// WebKitWebDriver, open a session on a program and send it commands.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';

/// Find a TCP port on 127.0.0.1 that nothing listens on right now.
export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

/// Wait until `predicate` resolves truthy; throw `what` after `seconds`.
export async function waitUntil(predicate, { seconds = 10, what = 'the condition' } = {}) {
  const end = Date.now() + seconds * 1000;
  let failure = '';
  for (;;) {
    const value = await predicate().catch((error) => { failure = ` (last: ${error.message})`; return false; });
    if (value) return value;
    if (Date.now() > end) throw new Error(`Timed out after ${seconds} s waiting for ${what}${failure}`);
    await sleep(50);
  }
}

/// Start WebKitWebDriver with `env` inside its own session bus; resolves to { url, group, stop }
/// where `group` is the process group of the driver and of the programs it starts.
export async function startDriver(env) {
  const port = await freePort();
  // Its own process group, so that stopping it also ends the bus and anything left behind.
  const child = spawn('dbus-run-session', ['--', 'WebKitWebDriver', `--port=${port}`], {
    env, detached: true, stdio: ['ignore', 'ignore', 'pipe'],
  });
  let errors = '';
  child.stderr.on('data', (chunk) => { errors += chunk; });
  running.add(child.pid);
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const url = `http://127.0.0.1:${port}`;
  try {
    await waitUntil(async () => (await fetch(`${url}/status`)).ok, { what: 'WebKitWebDriver to listen' });
  } catch (error) {
    stopGroup(child.pid);
    throw new Error(`${error.message}\n${errors}`);
  }
  return {
    url,
    group: child.pid,
    // End the driver and its bus; resolves once the driver has exited.
    async stop() {
      stopGroup(child.pid);
      await exited;
    },
  };
}

// Process groups of the drivers still running; a test run that ends early takes them with it.
const running = new Set();
process.on('exit', () => running.forEach(stopGroup));

function stopGroup(pid) {
  running.delete(pid);
  try { process.kill(-pid, 'SIGTERM'); } catch { /* already gone */ }
}

/// Open a session whose browser is `binary` started with `args`; resolves to a Session.
export async function newSession(driverUrl, binary, args) {
  const capabilities = { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args } } };
  const value = await call(`${driverUrl}/session`, 'POST', { capabilities });
  return new Session(`${driverUrl}/session/${value.sessionId}`);
}

// A command's value, or an Error carrying the driver's error and message.
async function call(url, method, body) {
  const response = await fetch(url, {
    method,
    headers: body === undefined ? {} : { 'content-type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json().catch(() => ({}));
  if (!response.ok) {
    const { error = response.status, message = '' } = answer.value ?? {};
    throw new Error(`WebDriver ${method} ${new URL(url).pathname}: ${error}: ${message}`);
  }
  return answer.value;
}

/// One WebDriver session: commands relative to the session's address.
export class Session {
  constructor(url) {
    this.url = url;
  }

  /// Send one command, e.g. ('POST', '/url', { url }); resolves to its value.
  command(method, path, body) {
    return call(this.url + path, method, method === 'POST' ? body ?? {} : undefined);
  }

  /// End the session; the driver closes the program's window.
  end() {
    return call(this.url, 'DELETE');
  }
}
