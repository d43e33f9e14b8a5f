// KORVAL's page in headless Chromium: it loads from its own folder alone, shows the welcome
// picture as the native program draws it, shows the native program's screens for the same
// keys row for row, downloads MIXDAT.OUT as the native program writes it, keeps DEFAULT.DAT
// across a reload, and still runs in a browser that keeps no files.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as h from './harness.mjs';

const sourceDir = process.env.KORVAL_SOURCE_DIR;
const ENDED_LINE = 'KORVAL has ended. Reload the page to start again.';

// Start-up: the picture's wait, the two welcome pages, then the main menu.
const START = ['', '\n', '\n', '\n'];
// Item 1, Nitrox: a dive to 30 m at ppO2 1.4, an empty cylinder to 32 % at 200 bar, the
// report written; some keys one at a time, as their echo is what a diver sees.
const NITROX_FILL = [
  '1\n', '\n', '1\n', '3', '0', '\n', '1.4\n', '3\n', '1\n', '32\n', '2', '0', '0', '\b', '0',
  '\n', '4\n', '5\n',
];
// Item 3, Trimix from helium, oxygen and air: a dive to 50 m, narcotic depth 30 m, ppO2 1.4,
// the alternative 18/45, an empty cylinder to 21/35 at 200 bar helium first, the report
// written.
const TRIMIX_FILL = [
  '3\n', '\n', '1\n', '50\n', '30\n', '1.4\n', '2\n', '18\n', '45\n', '3\n', '1\n', '1\n',
  '21\n', '35\n', '200\n', '4\n', '5\n',
];

// Item 21, gas at depth: 18/45 in water of 20 C, the table's three waits to its last page,
// the report written.
const GAS_AT_DEPTH = [
  '21\n', '\n', '1\n', '18\n', '45\n', '20\n', '2\n', '\n', '\n', '\n', '3\n', '4\n',
];

// Item 20, blend from any gases: an empty cylinder to 18/44 at 200 bar from 32 % nitrox,
// 21/35 trimix and helium, no temperature correction, a 12 l cylinder, a price for each gas
// (the first visit) or the remembered ones kept with -1 (the next), the report written.
const ANY_GAS_TO_PRICES = [
  '20\n', '\n', '1\n', '0\n', '200\n', '18\n', '44\n', '2\n', '3\n', '32\n', '0\n', '21\n',
  '35\n', '0\n', '100\n', '3\n', '1\n', '12\n',
];
const ANY_GAS_PRICED = [...ANY_GAS_TO_PRICES, '0.5\n', '4\n', '10\n', '4\n', '5\n'];
const ANY_GAS_REMEMBERED = [...ANY_GAS_TO_PRICES, '-1\n', '-1\n', '-1\n', '4\n', '5\n'];

let origin;
let browser;
before(async () => {
  assert.ok(sourceDir, 'KORVAL_SOURCE_DIR must name the sources');
  origin = await h.serveSite();
  browser = await h.launchBrowser();
});
after(h.cleanUp);

async function pictureShown(page) {
  return page.evaluate(() => !document.getElementById('picture').hidden);
}

test('start-up: the welcome picture as drawn natively, then the native text pages',
     {timeout: 60000}, async () => {
       const native = await h.runNative(START);
       const {page, problems, requests} = await h.openPage(browser, origin);
       await h.waitUntil('the welcome picture', () => pictureShown(page));
       // docs/welcome.png is the native program's picture (a native test keeps it so).
       const png = readFileSync(path.join(sourceDir, 'docs/welcome.png')).toString('base64');
       const picture = await page.evaluate(async (pngBase64) => {
         const shown = document.getElementById('picture');
         const bytes = Uint8Array.from(atob(pngBase64), (c) => c.charCodeAt(0));
         const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
         const reference = new OffscreenCanvas(image.width, image.height).getContext('2d');
         reference.drawImage(image, 0, 0);
         const want = reference.getImageData(0, 0, image.width, image.height).data;
         const got = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height).data;
         let differing = want.length === got.length ? 0 : -1;
         for (let i = 0; differing >= 0 && i < want.length; ++i) differing += want[i] !== got[i];
         // 4:3 as drawn, as large as the terminal allows, in its middle.
         const box = shown.getBoundingClientRect();
         const text = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
         const near = (a, b) => Math.abs(a - b) < 1.5;
         return {
           size: [shown.width, shown.height],
           differing,
           fourToThree: near(box.width * 3, box.height * 4),
           fills: near(box.width, text.width) || near(box.height, text.height),
           centred: near(box.left - text.left, text.right - box.right) &&
               near(box.top - text.top, text.bottom - box.bottom),
           inside: box.left >= text.left - 0.5 && box.right <= text.right + 0.5 &&
               box.top >= text.top - 0.5 && box.bottom <= text.bottom + 0.5,
         };
       }, png);
       assert.deepEqual(picture, {
         size: [640, 480], differing: 0, fourToThree: true, fills: true, centred: true,
         inside: true,
       });

       await h.playAlongNative(page, START, native);
       assert.equal(await pictureShown(page), false, 'the picture outlived graphics mode');
       assert.deepEqual(requests.filter((url) => !url.startsWith(origin + '/')), [],
                        'requests to another host');
       const fonts = await page.evaluate(
           () => Array.from(document.fonts, (f) => [f.family, f.status]));
       assert.deepEqual(fonts, [['KORVAL Mono', 'loaded'], ['KORVAL Mono Wide', 'loaded']],
                        'the font from the site, in its two widths');
       const warning = await page.evaluate(
           () => document.getElementById('warning').textContent.replace(/\s+/g, ' ').trim());
       assert.match(warning, /^Do NOT attempt to mix any gases unless you are a certified/);
       assert.deepEqual(problems, []);
       await page.close();
     });

test('a Nitrox and a Trimix fill and a gas-at-depth table in Real Gas: the native screens, and ' +
         'MIXDAT.OUT byte for byte',
     {timeout: 120000}, async () => {
       const chunks = [...START, ...NITROX_FILL, ...TRIMIX_FILL, ...GAS_AT_DEPTH];
       const native = await h.runNative(chunks);
       const {page, problems} = await h.openPage(browser, origin);
       await h.playAlongNative(page, chunks, native);
       const menu = (await h.terminalScreen(page)).rows;
       assert.ok(menu.includes(' 15 : Gas Model       :  Real Gas'), menu.join('\n'));

       const downloaded = await h.download(page, '#download', 'MIXDAT.OUT');
       const written = readFileSync(path.join(native.dir, 'MIXDAT.OUT'));
       assert.ok(written.includes('You have now mixed Trimix : 21.0 / 35.0\r\n'));
       assert.ok(written.includes('You have now mixed Nitrox : EAN32.0\r\n'));
       assert.ok(written.includes('*         Gas at depth: MOD, END and density         *\r\n'));
       assert.ok(downloaded.equals(written),
                 `downloaded ${downloaded.length} bytes unlike the native ${written.length}:\n` +
                     downloaded.toString('latin1'));
       assert.deepEqual(problems, []);
       await page.close();
     });

test('item 20 remembers its prices across a reload, as PRICES.DAT does natively',
     {timeout: 90000}, async () => {
       const native = await h.runNative([...START, ...ANY_GAS_PRICED]);
       const nativeAgain = await h.runNative([...START, ...ANY_GAS_REMEMBERED], native.dir);
       const prompts = nativeAgain.screens.map((screen) => screen.rows.join('\n'));
       assert.ok(prompts.some((rows) => rows.includes(' Gas 1 NITROX    0.5000 : -1')),
                 'the native program offers the remembered price');
       const context = await browser.createBrowserContext();
       try {
         const {page, problems} = await h.openPage(context, origin);
         await h.playAlongNative(page, [...START, ...ANY_GAS_PRICED], native);
         const downloaded = await h.download(page, '#download', 'MIXDAT.OUT');
         const written = readFileSync(path.join(native.dir, 'MIXDAT.OUT'));
         assert.ok(written.includes('*          Blend from any gases                      *\r\n'));
         assert.ok(downloaded.equals(written), downloaded.toString('latin1'));
         await page.reload({waitUntil: 'load', timeout: 20000});
         await h.playAlongNative(page, [...START, ...ANY_GAS_REMEMBERED], nativeAgain);
         assert.deepEqual(problems, []);
       } finally {
         await context.close();
       }
     });

test('the Heliair table, the updates and MIXDAT.OUT shown: the native screens',
     {timeout: 90000}, async () => {
       // Item 11 waits for a key alone; item 18 has five pages; item 12 pages the banner.
       const chunks = [
         ...START, '11\n', '\n', '18\n', '\n', '\n', '\n', '\n', '\n', '12\n', '\n',
       ];
       const native = await h.runNative(chunks);
       const shown = (i) => native.screens[START.length + i].rows;
       assert.match(shown(0)[0], /^ +He +O2 +N2 +He/);
       assert.equal(shown(2)[0], ' Updates from Ver.5.3 to Ver.5.4 :');
       assert.ok(shown(8).includes(' *  Always analyze your gas prior to diving!          *'));
       const {page, problems} = await h.openPage(browser, origin);
       await h.playAlongNative(page, chunks, native);
       assert.deepEqual(problems, []);
       await page.close();
     });

test('a paste is typed ahead key by key, as the native program reads the same keys',
     {timeout: 60000}, async () => {
       const typed = [...START, '17\n', '232\n', '15\n'];
       const pasted = '1\n300\n20\n';
       const native = await h.runNative([...typed, pasted]);
       const {page, problems} = await h.openPage(browser, origin);
       await h.playAlongNative(page, typed, {screens: native.screens.slice(0, typed.length)});
       const paste = (p, keys) => p.evaluate((k) => window.korvalTerminal.paste(k), keys);
       await h.playAlongNative(page, [pasted], {screens: native.screens.slice(typed.length)},
                               paste);
       assert.deepEqual(problems, []);
       await page.close();
     });

test('item 14 outlives a reload ("Imperial"), and EXIT leaves the last line',
     {timeout: 90000}, async () => {
       const native = await h.runNative([...START, '14\n']);
       const nativeAgain = await h.runNative(START, native.dir);
       const secondPage = nativeAgain.screens[2].rows;
       assert.ok(secondPage.includes(' Default: Units             = Imperial'),
                 secondPage.join('\n'));
       const context = await browser.createBrowserContext();
       try {
         const {page} = await h.openPage(context, origin);
         await h.playAlongNative(page, [...START, '14\n'], native);
         await page.reload({waitUntil: 'load', timeout: 20000});
         await h.playAlongNative(page, START, nativeAgain);

         await h.type(page, '19\n');
         await h.waitForText(page, ENDED_LINE);
         const {rows} = await h.terminalScreen(page);
         assert.deepEqual(rows, [ENDED_LINE, ...Array(24).fill('')]);
         // The page takes no more keys.
         await h.type(page, '1\n');
         await h.sleep(200);
         assert.deepEqual((await h.terminalScreen(page)).rows, rows);
       } finally {
         await context.close();
       }
     });

test('showing MIXDAT.OUT pauses between lines on a timer: the page answers meanwhile',
     {timeout: 60000}, async () => {
       const {page, problems} = await h.openPage(browser, origin);
       await h.playAlongNative(page, START, await h.runNative(START));
       await h.type(page, '12\n');
       await h.waitForText(page, ' ******************************************************');
       const asked = Date.now();
       await page.evaluate(() => window.korvalTerminal.rows);
       const answerMs = Date.now() - asked;
       const started = Date.now();
       // Ten more lines of the banner, a pause after each.
       await h.waitForText(page, '*  Do NOT attempt to dive NITROX or TRIMIX unless    *');
       const tenLinesMs = Date.now() - started;
       assert.ok(answerMs < 250, `the page took ${answerMs} ms to answer during a pause`);
       assert.ok(tenLinesMs >= 2000, `ten lines in ${tenLinesMs} ms: no pause between them`);
       assert.deepEqual(problems, []);
       await page.close();
     });

test('a browser that keeps no files runs the program, settings in memory, and says so once',
     {timeout: 60000}, async () => {
       const context = await browser.createBrowserContext();
       try {
         // As a private window that refuses IndexedDB.
         const {page} = await h.openPage(context, origin, (p) => p.evaluateOnNewDocument(() => {
           IDBFactory.prototype.open = function() {
             throw new DOMException('The user denied permission to access the database.',
                                    'SecurityError');
           };
         }));
         const native = await h.runNative([...START, '14\n', '14\n', '14\n']);
         await h.playAlongNative(page, [...START, '14\n', '14\n', '14\n'], native);
         const notices = await page.evaluate(
             () => Array.from(document.querySelectorAll('#notice > div'), (d) => d.textContent));
         assert.equal(notices.length, 1, notices.join('\n'));
         // In the program's words: the browser's reason is for the console.
         assert.equal(notices[0], 'This browser keeps no files for this page: the settings ' +
                                      'saved now last only until the page is closed.');
       } finally {
         await context.close();
       }
     });
