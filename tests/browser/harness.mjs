// The browser tests' machinery: the static site served on loopback by python3's http.server,
// Debian's Chromium headless with a profile of its own, the page's terminal read back row by
// row, and the native program's screens for the same keys (native_screens). Everything it
// starts is stopped at the end of a run, and every wait has a limit.
import {execFile, spawn} from 'node:child_process';
import {accessSync, constants, mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';

import puppeteer from 'puppeteer-core';

export const siteDir = process.env.KORVAL_SITE;
export const nativeScreens = process.env.KORVAL_NATIVE_SCREENS;

const cleanups = [];
export async function cleanUp() {
  while (cleanups.length > 0) {
    try {
      await cleanups.pop()();
    } catch (e) {
      // what is already gone needs no stopping
    }
  }
}

export function temporaryDir(prefix) {
  const dir = mkdtempSync(path.join(tmpdir(), prefix));
  cleanups.push(() => rmSync(dir, {recursive: true, force: true}));
  return dir;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function waitUntil(what, test, timeoutMs = 15000, stepMs = 25) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(stepMs);
  }
}

// python3 -m http.server on a free port of 127.0.0.1 (port 0: the system picks one, and the
// server says which): the site's address, and a way to stop the server before the end of the
// run, as a network that goes away.
export async function startServer(dir = siteDir) {
  if (!dir) throw new Error('KORVAL_SITE must name the built site (build/web/site)');
  const server = spawn(
      'python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
      {stdio: ['ignore', 'pipe', 'pipe']});
  const exited = new Promise((resolve) => server.on('exit', resolve));
  const stop = async () => {
    if (server.exitCode === null && server.signalCode === null) server.kill('SIGTERM');
    await exited;
  };
  cleanups.push(stop);
  let said = '';
  server.stdout.on('data', (chunk) => said += chunk);
  server.stderr.on('data', () => {});  // one log line per request
  const port = await waitUntil('the web server', () => {
    const match = /port (\d+)/.exec(said);
    return match ? Number(match[1]) : null;
  }, 10000);
  return {origin: 'http://127.0.0.1:' + port, stop};
}

export async function serveSite(dir = siteDir) {
  return (await startServer(dir)).origin;
}

// Chromium as KORVAL_CHROMIUM names it, or the first chromium on PATH.
export function findChromium() {
  if (process.env.KORVAL_CHROMIUM) return process.env.KORVAL_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch (e) {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH (Debian package chromium), nor in KORVAL_CHROMIUM');
}

// A headless Chromium that makes no connection of its own and starts from an empty profile;
// without its sandbox only when it has to run as root.
export async function launchBrowser() {
  const profile = temporaryDir('korval-chromium-');
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile, '--window-size=1000,760',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: false,  // --headless is in args, as given
    args,
    timeout: 30000,
    protocolTimeout: 30000,
    defaultViewport: {width: 1000, height: 760},
  });
  cleanups.push(() => browser.close());
  return browser;
}

// A fresh tab on the page, with its errors and every URL it asked for recorded.
export async function openPage(context, origin, prepare = async () => {}) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(m.text());
  });
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await prepare(page);
  await page.goto(origin + '/', {waitUntil: 'load', timeout: 20000});
  return {page, problems, requests};
}

// What the page's terminal shows, as the native screens are given: 25 rows with trailing
// blanks cut, and the cursor as [column, row] from 1.
export async function terminalScreen(page) {
  return page.evaluate(() => {
    const term = window.korvalTerminal;
    const buffer = term.buffer.active;
    const rows = [];
    for (let y = 0; y < term.rows; ++y) {
      rows.push(buffer.getLine(buffer.viewportY + y).translateToString(true).replace(/ +$/, ''));
    }
    return {rows, cursor: [buffer.cursorX + 1, buffer.cursorY + 1]};
  });
}

export async function waitForText(page, text, timeoutMs = 15000) {
  return waitUntil(JSON.stringify(text) + ' on the page\'s terminal', async () => {
    const {rows} = await terminalScreen(page);
    return rows.some((row) => row.includes(text)) ? rows : null;
  }, timeoutMs);
}

// Keys as a user types them on the page's keyboard, "\n" for Enter.
export async function type(page, keys) {
  for (const key of keys) {
    if (key === '\n') {
      await page.keyboard.press('Enter');
    } else {
      await page.keyboard.type(key);
    }
  }
}

// The native program's screens after each piece of `chunks` (see native_screens.cpp), and
// the folder it ran in (a new one, or `dir` again), with its DEFAULT.DAT and MIXDAT.OUT.
export async function runNative(chunks, dir = temporaryDir('korval-native-')) {
  if (!nativeScreens) {
    throw new Error('KORVAL_NATIVE_SCREENS must name the native build\'s native_screens');
  }
  const {stdout} = await promisify(execFile)(nativeScreens, [dir, ...chunks],
                                             {timeout: 60000, maxBuffer: 1 << 24});
  const result = JSON.parse(stdout);
  for (const screen of result.screens) {
    screen.rows = screen.rows.map((row) => row.replace(/ +$/, ''));
  }
  if (result.screens.length !== chunks.length) {
    throw new Error(`the native program showed ${result.screens.length} screens for ` +
                    `${chunks.length} pieces of keys`);
  }
  return {dir, screens: result.screens, exit: result.exit};
}

// Types each piece of keys on the page and waits for the screen the native program showed
// after it, every row and the cursor; a screen that never comes is shown as it differs.
export async function playAlongNative(page, chunks, native, typeChunk = type) {
  for (let i = 0; i < chunks.length; ++i) {
    await typeChunk(page, chunks[i]);
    const want = native.screens[i];
    let got;
    try {
      await waitUntil(`the native screen after piece ${i} (${JSON.stringify(chunks[i])})`,
                      async () => {
                        got = await terminalScreen(page);
                        if (JSON.stringify(got) !== JSON.stringify(want)) return false;
                        // Still so a moment later: the program was waiting, not passing by.
                        await sleep(100);
                        got = await terminalScreen(page);
                        return JSON.stringify(got) === JSON.stringify(want);
                      });
    } catch (e) {
      const {deepStrictEqual} = await import('node:assert/strict');
      deepStrictEqual(got, want, e.message);
    }
  }
}

// The bytes the page gives for the download button, saved by Chromium itself.
export async function download(page, buttonSelector, fileName) {
  const dir = temporaryDir('korval-download-');
  const session = await page.createCDPSession();
  // In the page's own browser context: the default one has no id.
  const context = page.browserContext().id;
  await session.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: dir, ...(context ? {browserContextId: context} : {}),
  });
  await page.click(buttonSelector);
  await waitUntil('the download of ' + fileName, () => {
    const names = readdirSync(dir);
    return names.includes(fileName) && !names.some((n) => n.endsWith('.crdownload'));
  });
  return readFileSync(path.join(dir, fileName));
}

// A phone in Chromium's emulation, held upright or on its side: a touch screen of three
// device pixels to the CSS pixel.
export const PHONE = {
  portrait: {width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3},
  landscape: {width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 3},
};

// Keys typed with the page's own keys for a touch screen, tapped: "\n" is Enter, "\b"
// Backspace.
export async function tapKeys(page, keys) {
  for (const key of keys) {
    const name = key === '\n' ? 'Enter' : key === '\b' ? 'Backspace' : key;
    await page.tap(`#keys button[data-key="${name}"]`);
  }
}

// Whether the element is laid out on the page (not hidden, nor in a closed menu).
export async function isShown(page, selector) {
  return page.$eval(selector, (e) => e.getClientRects().length > 0 &&
                                     getComputedStyle(e).visibility !== 'hidden');
}
