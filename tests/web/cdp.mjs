// A small DevTools-protocol client for headless Chromium over --remote-debugging-pipe (fd 3 and
// 4, NUL-framed JSON), so the browser test needs nothing but Node and Debian's chromium.

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Browsers still running when this process ends (a failure, Ctrl-C) go with it.
const running = new Set();
process.on('exit', () => {
  for (const proc of running) {
    try {
      process.kill(-proc.pid, 'SIGKILL');
    } catch {
      // already gone
    }
  }
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(130));

export class Browser {
  // `profile`: a user-data folder to use and keep (a browser restarted on it is the same
  // browser to the page); without one, a fresh folder removed at close. The browser's own
  // autoplay rule applies unless `extraArgs` says otherwise.
  static async launch({ binary = 'chromium', width = 540, height = 960, extraArgs = [], profile = null } = {}) {
    const dir = profile || mkdtempSync(join(tmpdir(), 'peelworks-chromium-'));
    const args = [
      '--headless=new', '--no-sandbox', '--no-first-run', '--no-default-browser-check',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--mute-audio', `--user-data-dir=${dir}`, `--window-size=${width},${height}`,
      '--remote-debugging-pipe', ...extraArgs, 'about:blank',
    ];
    // A process group of its own, so closing can wait for every process the browser started.
    const proc = spawn(binary, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
    running.add(proc);
    const browser = new Browser(proc, profile ? null : dir);
    proc.stderr.on('data', (d) => { browser.stderr += d.toString(); });
    await browser.send('Browser.getVersion');
    return browser;
  }

  constructor(proc, profile) {
    this.proc = proc;
    this.profile = profile;
    this.stderr = '';
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.exited = false;
    let buffer = '';
    proc.stdio[4].on('data', (chunk) => {
      buffer += chunk.toString();
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        this.dispatch(message);
      }
    });
    proc.on('exit', () => {
      this.exited = true;
      for (const { reject } of this.pending.values()) reject(new Error('the browser exited:\n' + this.stderr));
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiter = this.pending.get(message.id);
      if (!waiter) return;
      this.pending.delete(message.id);
      if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
      else waiter.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.exited) return Promise.reject(new Error('the browser has exited'));
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.proc.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  on(listener) {
    this.listeners.push(listener);
  }

  // A new tab, attached; returns a Page.
  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return new Page(this, sessionId);
  }

  // Closes the browser and waits until none of its processes is left: the browser's helpers
  // still write to the profile for a moment after the browser itself has gone.
  async close() {
    if (!this.exited) {
      try {
        await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
      } catch {
        // already gone
      }
      if (!this.exited) this.proc.kill('SIGKILL');
    }
    await new Promise((r) => (this.exited ? r() : this.proc.on('exit', r)));
    const group = -this.proc.pid;
    const alive = () => {
      try {
        process.kill(group, 0);
        return true;
      } catch {
        return false;
      }
    };
    for (let waited = 0; alive() && waited < 5000; waited += 50) await new Promise((r) => setTimeout(r, 50));
    if (alive()) process.kill(group, 'SIGKILL');
    for (let waited = 0; alive() && waited < 2000; waited += 50) await new Promise((r) => setTimeout(r, 50));
    running.delete(this.proc);
    if (this.profile) rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];  // every console line, in order
    this.consoleWaiters = [];
    this.errors = [];
    browser.on((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
        this.console.push(text);
        for (const w of [...this.consoleWaiters]) w(text);
      } else if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        this.errors.push((d.exception && d.exception.description) || d.text);
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  // The first console line at or after position `from` that matches (its position in `at`);
  // rejects after `timeoutMs`.
  waitForConsole(pattern, timeoutMs, from = 0) {
    for (let i = from; i < this.console.length; i++) {
      const m = this.console[i].match(pattern);
      if (m) return Promise.resolve(Object.assign(m, { at: i }));
    }
    return new Promise((resolve, reject) => {
      const waiter = (line) => {
        const m = line.match(pattern);
        if (!m) return;
        m.at = this.console.length - 1;
        clearTimeout(timer);
        this.consoleWaiters = this.consoleWaiters.filter((w) => w !== waiter);
        resolve(m);
      };
      const timer = setTimeout(() => {
        this.consoleWaiters = this.consoleWaiters.filter((w) => w !== waiter);
        reject(new Error(`no console line matching ${pattern} within ${timeoutMs} ms; the console:\n` +
                         this.console.slice(-30).join('\n')));
      }, timeoutMs);
      this.consoleWaiters.push(waiter);
    });
  }

  async waitFor(expression, timeoutMs) {
    const start = Date.now();
    for (;;) {
      if (await this.evaluate(expression)) return;
      if (Date.now() - start > timeoutMs) throw new Error(`${expression} still false after ${timeoutMs} ms`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
}
