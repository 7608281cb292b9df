// Loads generated pages in headless Chromium and reports what a visitor's
// browser would complain about: script errors, console errors and requests
// that fail. The pages are served by PHP's built-in web server on 127.0.0.1,
// so PHP pages run as they would on a host; PHP's own errors are reported
// too. Chromium resolves no host name but 127.0.0.1: nothing leaves the
// machine, and a page that needs an outside address shows up as a failed
// request.
//
//   node browser-check.mjs ROOT SERVED_DIR PAGE...
//
// ROOT is the generated site, PAGE a path below it ("docs/guide.html").
// The text that the server sends for each PHP page is saved below
// SERVED_DIR under the page's path with ".html" appended, for the HTML
// checks. Prints one JSON object: {"messages":[{file,line,column,kind,text}]}
// and exits 0 when the run itself worked (whatever it found), 2 when it could
// not run (no Chromium, no PHP, Chromium did not start).
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';

const PAGE_TIMEOUT_MS = 20000;
const SETTLE_MS = 400;

// Programs started here, ended when the run stops early.
const started = [];

function fail(text) {
  for (const child of started) child.kill('SIGKILL');
  process.stdout.write(JSON.stringify({ error: text }) + '\n');
  process.exit(2);
}

function findProgram(candidates) {
  const dirs = (process.env.PATH || '').split(':');
  for (const candidate of candidates) {
    if (candidate.startsWith('/')) {
      if (existsSync(candidate)) return candidate;
      continue;
    }
    for (const dir of dirs) {
      const path = join(dir, candidate);
      if (dir && existsSync(path)) return path;
    }
  }
  return null;
}

function freePort() {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolvePort(port));
    });
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// PHP's built-in server, answering from ROOT. Its error lines are kept.
async function startPhpServer(php, root, sessionDir) {
  const port = await freePort();
  const child = spawn(
    php,
    [
      '-d', 'display_errors=0', '-d', 'log_errors=1', '-d', 'error_log=', '-d', 'error_reporting=-1',
      '-d', `session.save_path=${sessionDir}`, '-S', `127.0.0.1:${port}`, '-t', root,
    ],
    { stdio: ['ignore', 'pipe', 'pipe'] },
  );
  started.push(child);
  const errors = [];
  let pending = '';
  const collect = (chunk) => {
    pending += chunk.toString('utf8');
    let end;
    while ((end = pending.indexOf('\n')) >= 0) {
      const line = pending.slice(0, end).trimEnd();
      pending = pending.slice(end + 1);
      if (/\b(Fatal error|Parse error|Warning|Notice|Deprecated|Recoverable fatal error)\b/.test(line)) errors.push(line);
    }
  };
  child.stdout.on('data', collect);
  child.stderr.on('data', collect);
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 100; ++i) {
    try {
      await fetch(base + '/', { method: 'HEAD' });
      return { child, base, errors };
    } catch {
      await sleep(50);
    }
  }
  child.kill();
  fail(`PHP's built-in web server did not start on port ${port}`);
}

// The DevTools protocol over the pipe that --remote-debugging-pipe opens:
// JSON messages ended by a NUL byte, written to fd 3, read from fd 4.
class Browser {
  constructor(program, profile) {
    const args = [
      '--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
      '--no-first-run', '--no-default-browser-check', '--disable-gpu', '--mute-audio',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-extensions', '--disable-default-apps', '--disable-domain-reliability',
      '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1',
      'about:blank',
    ];
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    this.child = spawn(program, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    started.push(this.child);
    this.stderr = '';
    this.child.stderr.on('data', (d) => {
      if (this.stderr.length < 20000) this.stderr += d.toString('utf8');
    });
    this.nextId = 1;
    this.calls = new Map();
    this.listeners = [];
    this.exited = false;
    this.child.on('exit', () => {
      this.exited = true;
      for (const { reject } of this.calls.values()) reject(new Error('Chromium exited'));
      this.calls.clear();
    });
    let buffer = Buffer.alloc(0);
    this.child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const call = this.calls.get(message.id);
      if (!call) return;
      this.calls.delete(message.id);
      if (message.error) call.reject(new Error(message.error.message));
      else call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.exited) return Promise.reject(new Error('Chromium exited'));
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolveCall, reject) => {
      this.calls.set(id, { resolve: resolveCall, reject });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // Asks Chromium to quit and waits for it (killed after a while).
  async close() {
    if (this.exited) return;
    const exited = new Promise((r) => this.child.once('exit', r));
    this.send('Browser.close').catch(() => {});
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await exited;
    clearTimeout(timer);
  }
}

function withTimeout(promise, ms, what) {
  let timer;
  return Promise.race([
    promise.finally(() => clearTimeout(timer)),
    new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`${what} took longer than ${ms} ms`)), ms);
    }),
  ]);
}

function describeArgs(args) {
  return (args || [])
    .map((a) => (a.value !== undefined ? String(a.value) : a.description || a.type))
    .join(' ');
}

async function checkPage(browser, base, root, servedDir, page) {
  const messages = [];
  const url = `${base}/${page.split('/').map(encodeURIComponent).join('/')}`;
  // Addresses of the local server are written from the site's root, so that
  // a message reads the same in every run.
  const report = (kind, text, line = 0, column = 0) =>
    messages.push({ file: page, line, column, kind, text: text.split(base + '/').join('/') });

  if (page.endsWith('.php')) {
    try {
      // A page that sends the visitor elsewhere has no text of its own.
      const response = await fetch(url, { redirect: 'manual' });
      const body = await response.text();
      if (response.status === 200) {
        const target = join(servedDir, page + '.html');
        mkdirSync(dirname(target), { recursive: true });
        writeFileSync(target, body);
      }
    } catch (e) {
      report('request', `the page could not be fetched: ${e.message}`);
    }
  }

  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
  const requests = new Map();
  let loaded;
  const loadedPromise = new Promise((r) => (loaded = r));
  const listener = (message) => {
    if (message.sessionId !== sessionId) return;
    const p = message.params || {};
    switch (message.method) {
      case 'Page.loadEventFired':
        loaded();
        break;
      case 'Page.javascriptDialogOpening':
        // A dialog would hold the page; it is closed as a visitor would.
        browser.send('Page.handleJavaScriptDialog', { accept: true }, sessionId).catch(() => {});
        break;
      case 'Runtime.exceptionThrown': {
        const d = p.exceptionDetails || {};
        const text = (d.exception && d.exception.description) || d.text || 'uncaught exception';
        report('script', `${text.split('\n')[0]} (${d.url || url})`, (d.lineNumber ?? -1) + 1, (d.columnNumber ?? -1) + 1);
        break;
      }
      case 'Runtime.consoleAPICalled':
        if (p.type === 'error' || p.type === 'assert') {
          const frame = p.stackTrace && p.stackTrace.callFrames && p.stackTrace.callFrames[0];
          report('console', describeArgs(p.args), frame ? frame.lineNumber + 1 : 0, frame ? frame.columnNumber + 1 : 0);
        }
        break;
      case 'Log.entryAdded':
        // Network failures are reported below, with their address.
        if (p.entry && p.entry.level === 'error' && p.entry.source !== 'network')
          report('console', `${p.entry.text}${p.entry.url ? ` (${p.entry.url})` : ''}`, (p.entry.lineNumber ?? -1) + 1);
        break;
      case 'Network.requestWillBeSent':
        requests.set(p.requestId, p.request.url);
        break;
      case 'Network.responseReceived':
        // The browser asks for /favicon.ico by itself when a page names no icon.
        if (p.response && p.response.status >= 400 && p.response.url !== `${base}/favicon.ico`)
          report('request', `${p.response.status} ${p.response.statusText || ''} ${p.response.url}`.replace(/ +/g, ' '));
        break;
      case 'Network.loadingFailed':
        // An error status has been reported with its response.
        if (!p.canceled && p.errorText !== 'net::ERR_HTTP_RESPONSE_CODE_FAILURE')
          report('request', `${p.errorText} ${requests.get(p.requestId) || ''}${p.blockedReason ? ` (${p.blockedReason})` : ''}`);
        break;
      default:
        break;
    }
  };
  browser.listeners.push(listener);
  try {
    await Promise.all([
      browser.send('Runtime.enable', {}, sessionId),
      browser.send('Log.enable', {}, sessionId),
      browser.send('Network.enable', {}, sessionId),
      browser.send('Page.enable', {}, sessionId),
    ]);
    await browser.send('Network.setCacheDisabled', { cacheDisabled: true }, sessionId);
    const navigation = await browser.send('Page.navigate', { url }, sessionId);
    if (navigation.errorText) report('request', `${navigation.errorText} ${url}`);
    else await withTimeout(loadedPromise, PAGE_TIMEOUT_MS, `loading ${page}`);
    // Late scripts (timers, DOMContentLoaded handlers of deferred scripts).
    await sleep(SETTLE_MS);
  } catch (e) {
    report('browser', e.message);
  } finally {
    browser.listeners.splice(browser.listeners.indexOf(listener), 1);
    await browser.send('Target.closeTarget', { targetId }).catch(() => {});
  }
  const seen = new Set();
  return messages.filter((m) => {
    const key = JSON.stringify(m);
    return !seen.has(key) && seen.add(key);
  });
}

async function main() {
  const [rootArg, servedArg, ...pages] = process.argv.slice(2);
  if (!rootArg || !servedArg) fail('usage: browser-check.mjs ROOT SERVED_DIR PAGE...');
  const root = resolve(rootArg);
  const servedDir = resolve(servedArg);
  const chromium = findProgram(['/usr/lib/chromium/chromium', 'chromium', 'chromium-browser', 'google-chrome']);
  if (!chromium) fail('Chromium is not installed (scripts/install-deps installs it)');
  const php = findProgram(['php']);
  if (!php) fail('php is not installed (scripts/install-deps installs php-cli)');

  const scratch = mkdtempSync(join(tmpdir(), 'corvela-browser-'));
  const sessionDir = join(scratch, 'sessions');
  mkdirSync(sessionDir);
  const server = await startPhpServer(php, root, sessionDir);
  const browser = new Browser(chromium, join(scratch, 'profile'));
  const messages = [];
  try {
    try {
      await withTimeout(browser.send('Browser.getVersion'), 30000, 'starting Chromium');
    } catch (e) {
      fail(`Chromium did not start: ${e.message}\n${browser.stderr}`);
    }
    for (const page of pages) messages.push(...(await checkPage(browser, server.base, root, servedDir, page)));
    // A PHP page runs twice (fetched, then loaded): each error once.
    for (const line of new Set(server.errors.map((l) => l.replace(/^\[[^\]]*\]\s*/, '')))) {
      const where = /in (\/\S+?) on line (\d+)/.exec(line);
      let file = '(php server)';
      if (where && where[1].startsWith(root + '/')) file = where[1].slice(root.length + 1);
      messages.push({ file, line: where ? Number(where[2]) : 0, column: 0, kind: 'php', text: line.split(root + '/').join('') });
    }
  } finally {
    await browser.close();
    server.child.kill();
    rmSync(scratch, { recursive: true, force: true });
  }
  process.stdout.write(JSON.stringify({ messages }) + '\n');
}

main().catch((e) => fail(e.stack || String(e)));
