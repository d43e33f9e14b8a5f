// Measures the browser build's goals (the README's "In a browser"): everything the page
// loads, each file and the sum gzipped; the time from asking for the page to the program's
// first screen (the welcome picture), over fresh visits; and the bytes the program hands
// xterm.js for each typed digit. Given a file name, it also saves a picture of the page after
// a Nitrox fill there.
// Usage: node measure.mjs SITE [SCREENSHOT.png]
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {gzipSync} from 'node:zlib';

import * as h from './harness.mjs';

const [siteDir, screenshot] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node measure.mjs SITE [SCREENSHOT.png]');
  process.exit(2);
}
const VISITS = 7;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function toMainMenu(page) {
  await h.waitUntil('the welcome picture',
                    () => page.evaluate(() => document.getElementById('picture') !== null));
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
    await h.waitUntil('the welcome picture',
                      () => page.evaluate(() => document.getElementById('picture') !== null),
                      15000, 5);
    loads.push(Date.now() - started);
    requested = requests;
    await context.close();
  }

  console.log('What the page loads:');
  let total = 0;
  let totalGzipped = 0;
  for (const url of requested) {
    const name = new URL(url).pathname.slice(1) || 'index.html';
    const bytes = readFileSync(path.join(siteDir, name));
    const gzipped = gzipSync(bytes, {level: 9}).length;
    total += bytes.length;
    totalGzipped += gzipped;
    console.log(`  ${name.padEnd(18)} ${String(bytes.length).padStart(9)} bytes, gzipped ` +
                `${String(gzipped).padStart(8)}`);
  }
  console.log(`  ${'all'.padEnd(18)} ${String(total).padStart(9)} bytes, gzipped ` +
              `${String(totalGzipped).padStart(8)} (${(totalGzipped / 1048576).toFixed(2)} MiB)`);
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
