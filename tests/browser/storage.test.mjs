// The page's files where a diver can lose them: MIXDAT.OUT across a reload (kept in the page's
// storage, downloadable after it, and a question before a page with reports not downloaded
// is left), and DEFAULT.DAT shared by two tabs as by two programs in one folder.
import assert from 'node:assert/strict';
import {readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as h from './harness.mjs';

const START = ['', '\n', '\n', '\n'];
// Item 1, Nitrox: a dive to 30 m at ppO2 1.4, an empty cylinder to 32 % at 200 bar, the
// report written.
const NITROX_FILL = [
  '1\n', '\n', '1\n', '30\n', '1.4\n', '3\n', '1\n', '32\n', '200\n', '4\n', '5\n',
];
// Item 1 opened and left at once: the main menu reads DEFAULT.DAT before it.
const NITROX_OPENED = ['1\n', '\n', '5\n'];

let origin;
let browser;
before(async () => {
  origin = await h.serveSite();
  browser = await h.launchBrowser();
});
after(h.cleanUp);

// Reloads the page and says whether the browser asked first ("Leave site?"), as it does when
// the page asks for it: the question is answered with leave.
async function reloadAsked(page) {
  let asked = false;
  const answer = async (dialog) => {
    if (dialog.type() === 'beforeunload') asked = true;
    await dialog.accept();
  };
  page.on('dialog', answer);
  await page.reload({waitUntil: 'load', timeout: 20000});
  page.off('dialog', answer);
  return asked;
}

test('MIXDAT.OUT of the run before a reload: asked before leaving, then downloadable byte ' +
         'for byte',
     {timeout: 120000}, async () => {
       const context = await browser.createBrowserContext();
       try {
         const {page, problems} = await h.openPage(context, origin);
         const native = await h.runNative(START);
         await h.playAlongNative(page, START, native);
         assert.equal(await reloadAsked(page), false, 'asked with only the banner written');
         assert.equal(await h.isShown(page, '#download-earlier'), false);

         const filled = await h.runNative([...START, ...NITROX_FILL]);
         await h.playAlongNative(page, [...START, ...NITROX_FILL], filled);
         const written = readFileSync(path.join(filled.dir, 'MIXDAT.OUT'));
         assert.ok(written.includes('You have now mixed Nitrox : EAN32.0\r\n'));
         assert.equal(await reloadAsked(page), true, 'not asked with a report not downloaded');

         // The new run has its banner alone; the run before's file is the second button's.
         await h.playAlongNative(page, START, native);
         assert.match(await page.$eval('#download-earlier', (b) => b.textContent),
                      /^Download the earlier MIXDAT\.OUT \(.+\)$/);
         const earlier = await h.download(page, '#download-earlier', 'MIXDAT.OUT');
         assert.ok(earlier.equals(written), earlier.toString('latin1'));
         const banner = await h.download(page, '#download', 'MIXDAT.OUT');
         assert.ok(banner.equals(readFileSync(path.join(native.dir, 'MIXDAT.OUT'))));

         // A report downloaded is safe: no question; the earlier file is still offered.
         await h.playAlongNative(page, NITROX_FILL, {screens: filled.screens.slice(START.length)});
         await h.download(page, '#download', 'MIXDAT.OUT');
         assert.equal(await reloadAsked(page), false, 'asked after the download');
         await h.playAlongNative(page, START, native);
         const again = await h.download(page, '#download-earlier', 'MIXDAT.OUT');
         assert.ok(again.equals(written), 'the file of the run before, again');
         assert.deepEqual(problems, []);
       } finally {
         await context.close();
       }
     });

test('two tabs toggling leave DEFAULT.DAT as two programs in one folder leave it',
     {timeout: 120000}, async () => {
       const context = await browser.createBrowserContext();
       try {
         const a = (await h.openPage(context, origin)).page;
         await h.playAlongNative(a, START, await h.runNative(START));
         const b = (await h.openPage(context, origin)).page;
         await h.playAlongNative(b, START, await h.runNative(START));
         const menu = (page, line) => h.waitForText(page, line);
         // Each toggle flips one value of the settings its tab read last; items 1-9 and 17 read
         // the file again first. Worked out by hand, from 1 1 0 at the start of both:
         //   A 14      -> A has 2 1 0, writes 2 1 0
         //   B item 1  -> B reads 2 1 0
         //   B 15      -> B has 2 2 0, writes 2 2 0
         //   A item 1  -> A reads 2 2 0
         //   A 16      -> A has 2 2 1, writes 2 2 1
         // Had each tab kept its own copy, B would have written 1 2 0 and A 2 1 1.
         await h.type(a, '14\n');
         await menu(a, ' 14 : Units           :  Imperial');
         for (const keys of NITROX_OPENED) await h.type(b, keys);
         await menu(b, ' 14 : Units           :  Imperial');
         await h.type(b, '15\n');
         await menu(b, ' 15 : Gas Model       :  Ideal Gas');
         for (const keys of NITROX_OPENED) await h.type(a, keys);
         await menu(a, ' 15 : Gas Model       :  Ideal Gas');
         await h.type(a, '16\n');
         await menu(a, ' 16 : Narcotic Oxygen :  Yes');

         // A third tab starts as a program does in that folder.
         const folder = h.temporaryDir('korval-native-');
         writeFileSync(path.join(folder, 'DEFAULT.DAT'), '2\r\n2\r\n1\r\n');
         const native = await h.runNative(START, folder);
         assert.ok(native.screens[2].rows.includes(' Default: Units             = Imperial'));
         const c = (await h.openPage(context, origin)).page;
         await h.playAlongNative(c, START, native);
         const stored = await c.evaluate(() => Array.from(
             window.Module.FS.readFile('/korval/settings/DEFAULT.DAT'), (b) => b));
         assert.equal(Buffer.from(stored).toString('latin1'), '2\r\n2\r\n1\r\n');
       } finally {
         await context.close();
       }
     });
