// Measures the browser build's goals (the README's "In a browser"): everything a first visit
// loads (the page, and the service worker, which keeps every file of the site), each file and
// the sum gzipped; the time from asking for the page to the program's first screen (the
// welcome picture), over fresh visits; and the bytes the program hands xterm.js for each
// typed digit. With --readme it writes the figures into the README's block between
// "<!-- web-measure -->" and "<!-- /web-measure -->", so that they are always what the build
// gives; with --screenshot it saves a picture of the page after a Nitrox fill.
// Usage: node measure.mjs SITE [--readme README.md] [--screenshot SCREENSHOT.png]
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import * as h from './harness.mjs';

const USAGE = 'usage: node measure.mjs SITE [--readme README.md] [--screenshot SCREENSHOT.png]';
const [siteDir, ...options] = process.argv.slice(2);
const option = (name) => {
  const at = options.indexOf(name);
  return at >= 0 ? options[at + 1] : undefined;
};
const readme = option('--readme');
const screenshot = option('--screenshot');
if (!siteDir || options.length % 2 !== 0 || options.some((o, i) => i % 2 === 0 &&
                                                         !['--readme', '--screenshot'].includes(o))) {
  console.error(USAGE);
  process.exit(2);
}
const VISITS = 7;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const pictureShown = (page) => page.evaluate(() => !document.getElementById('picture').hidden);

// 1234567 as "1 234 567", as the README writes figures.
const figure = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ' ');

// A paragraph broken into lines of at most 92 characters, as the README's are.
function wrapped(text) {
  const lines = [''];
  for (const word of text.split(' ')) {
    const last = lines.length - 1;
    if (lines[last] === '') {
      lines[last] = word;
    } else if (lines[last].length + 1 + word.length <= 92) {
      lines[last] += ' ' + word;
    } else {
      lines.push(word);
    }
  }
  return lines.join('\n');
}

// The README's block of figures, from what was measured.
function readmeBlock(m) {
  const size = (name) => figure(m.gzipped[name]);
  return `<!-- web-measure -->
| Goal | Measured |
|---|---|
| Everything a first visit loads (the page, and the service worker's copy of every file), \
gzipped: under 1.5 MiB | ${figure(m.totalGzipped)} bytes (${(m.totalGzipped / 1048576).toFixed(2)} \
MiB) in ${m.files} files; ${figure(m.total)} bytes as sent uncompressed |
| Load to the first screen (the welcome picture): under 1 s | median ${m.median} ms over \
${m.visits} fresh visits (${m.fastest} to ${m.slowest} ms) |
| Bytes to xterm.js per typed digit: a handful, as in the native build | \
${m.perDigit.join(', ')} (bytes in each write, for four digits) |

${wrapped(`Of the gzipped bytes, \`korval.wasm\` is ${size('korval.wasm')} (Asyncify, which \
lets the program wait for a key inside the browser's event loop, makes it larger), xterm.js \
${size('xterm.js')}, \`korval.js\` ${size('korval.js')} and the font \
${size('KorvalMono.woff2')} and ${size('KorvalMonoWide.woff2')} in its two widths (DejaVu Sans \
Mono cut down to the 255 characters the console shows, a thirtieth of the whole font).`)}
<!-- /web-measure -->`;
}

async function toMainMenu(page) {
  await h.waitUntil('the welcome picture', () => pictureShown(page));
  for (const text of ['WELCOME TO KORVAL', 'IMPORTANT - IMPORTANT', ' 19 : EXIT']) {
    await h.type(page, '\n');
    await h.waitForText(page, text);
  }
}

try {
  const origin = await h.serveSite(siteDir);
  const browser = await h.launchBrowser();

  // Fresh visits: a new browser context each, so nothing comes from a cache.
  const loads = [];
  let requested = [];
  for (let i = 0; i < VISITS; ++i) {
    const context = await browser.createBrowserContext();
    const started = Date.now();
    const {page, requests} = await h.openPage(context, origin);
    await h.waitUntil('the welcome picture', () => pictureShown(page), 15000, 5);
    loads.push(Date.now() - started);
    requested = requests;
    await context.close();
  }

  // The page's own requests up to its first screen, and every other file of the site, which
  // the service worker fetches once the program has started.
  const names = [...new Set([
    ...requested.map((url) => new URL(url).pathname.slice(1) || 'index.html'),
    ...readdirSync(siteDir).sort(),
  ])];
  console.log('What a first visit loads (the page\'s own requests first):');
  let total = 0;
  let totalGzipped = 0;
  const gzippedOf = {};
  for (const name of names) {
    const bytes = readFileSync(path.join(siteDir, name));
    const gzipped = gzipSync(bytes, {level: 9}).length;
    gzippedOf[name] = gzipped;
    total += bytes.length;
    totalGzipped += gzipped;
    console.log(`  ${name.padEnd(22)} ${String(bytes.length).padStart(9)} bytes, gzipped ` +
                `${String(gzipped).padStart(8)}`);
  }
  console.log(`  ${'all'.padEnd(22)} ${String(total).padStart(9)} bytes, gzipped ` +
              `${String(totalGzipped).padStart(8)} (${(totalGzipped / 1048576).toFixed(2)} MiB) ` +
              `in ${names.length} files`);
  console.log(`Load to the first screen, ${VISITS} fresh visits: median ${median(loads)} ms ` +
              `(${Math.min(...loads)} to ${Math.max(...loads)} ms)`);

  // The bytes each typed digit costs, at the depth prompt of a Nitrox dive.
  const {page} = await h.openPage(browser, origin);
  await toMainMenu(page);
  for (const [keys, text] of [['1\n', 'Press RETURN'], ['\n', ' 5 : EXIT'], ['1\n', ' Depth ']]) {
    await h.type(page, keys);
    await h.waitForText(page, text);
  }
  await h.sleep(300);
  const perDigit = [];
  for (const digit of '3025') {
    await page.evaluate(() => {
      window.korvalWrites = [];
      const shown = window.Module.korvalPage;
      if (!shown.measuredWrite) {
        shown.measuredWrite = shown.write;
        shown.write = (bytes) => {
          window.korvalWrites.push(bytes.length);
          shown.measuredWrite(bytes);
        };
      }
    });
    await h.type(page, digit);
    await h.waitUntil('the echo of ' + digit,
                      () => page.evaluate(() => window.korvalWrites.length > 0));
    await h.sleep(200);
    perDigit.push(await page.evaluate(() => window.korvalWrites));
  }
  console.log('Bytes to xterm.js per typed digit (writes of each): ' +
              perDigit.map((writes) => writes.join('+')).join(', '));

  if (readme) {
    const block = readmeBlock({
      total, totalGzipped, files: names.length, gzipped: gzippedOf, visits: VISITS,
      median: median(loads), fastest: Math.min(...loads), slowest: Math.max(...loads),
      perDigit: perDigit.map((writes) => writes.join('+')),
    });
    const text = readFileSync(readme, 'utf8');
    const found = /<!-- web-measure -->[^]*<!-- \/web-measure -->/;
    if (!found.test(text)) throw new Error(readme + ' has no block <!-- web-measure -->');
    writeFileSync(readme, text.replace(found, block));
    console.log('The figures written into ' + readme);
  }

  if (screenshot) {
    for (const keys of ['\b\b\b\b30\n', '1.4\n', '3\n', '1\n', '32\n', '200\n']) {
      await h.type(page, keys);
      await h.sleep(300);
    }
    await h.waitForText(page, ' You have now mixed...');
    await page.screenshot({path: screenshot});
    console.log('The page after a Nitrox fill: ' + screenshot);
  }
} finally {
  await h.cleanUp();
}
