// The page where a blender holds it: a phone in Chromium's emulation, on its side and
// upright, typed with the page's own keys; and what a desktop user does besides typing:
// selecting text to copy at any size of the window, leaving the terminal with Tab, a screen
// reader.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as h from './harness.mjs';

const START = ['', '\n', '\n', '\n'];
// Item 1, Nitrox: a dive to 30 m at ppO2 1.4, an empty cylinder to 32 % at 200 bar, a
// mistyped digit taken back, the report written.
const NITROX_FILL = [
  '1\n', '\n', '1\n', '30\n', '1.4\n', '3\n', '1\n', '32\n', '209', '\b', '0', '\n', '4\n',
  '5\n',
];

let origin;
let browser;
before(async () => {
  origin = await h.serveSite();
  browser = await h.launchBrowser();
});
after(h.cleanUp);

// The terminal's size in CSS pixels, and the room the window gives.
async function terminalBox(page) {
  return page.evaluate(() => {
    const screen = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
    return {
      width: screen.width,
      height: screen.height,
      cellWidth: screen.width / 80,
      cellHeight: screen.height / 25,
      windowWidth: document.documentElement.clientWidth,
      windowHeight: document.documentElement.clientHeight,
    };
  });
}

test('a phone on its side: large cells, the terminal nearly all the width, the rest in a menu, ' +
         'and a Nitrox fill with the page\'s keys alone',
     {timeout: 90000}, async () => {
       const context = await browser.createBrowserContext();
       try {
         const {page, problems} = await h.openPage(context, origin,
                                                   (p) => p.setViewport(h.PHONE.landscape));
         const chunks = [...START, ...NITROX_FILL];
         const native = await h.runNative(chunks);
         await h.playAlongNative(page, chunks, native, h.tapKeys);

         const box = await terminalBox(page);
         assert.ok(box.cellWidth >= 9 && box.cellHeight >= 14,
                   `cells of ${box.cellWidth} x ${box.cellHeight} CSS pixels`);
         assert.ok(box.width >= 0.9 * box.windowWidth,
                   `the terminal ${box.width} of ${box.windowWidth} pixels wide`);
         assert.ok(box.height <= box.windowHeight, 'the terminal taller than the window');
         // No tap gave the terminal the focus, which would bring up the phone's keyboard.
         assert.equal(await page.evaluate(
                          () => document.activeElement === window.korvalTerminal.textarea),
                      false);
         assert.equal(await h.isShown(page, '#turn-hint'), false);

         // The warning and the downloads wait in the menu.
         assert.equal(await h.isShown(page, '#warning'), false);
         await page.tap('#menu-button');
         assert.equal(await h.isShown(page, '#warning'), true);
         const downloaded = await h.download(page, '#download', 'MIXDAT.OUT');
         const written = readFileSync(path.join(native.dir, 'MIXDAT.OUT'));
         assert.ok(written.includes('You have now mixed Nitrox : EAN32.0\r\n'));
         assert.ok(downloaded.equals(written), downloaded.toString('latin1'));
         assert.deepEqual(problems, []);
       } finally {
         await context.close();
       }
     });

test('a phone upright: a hint to turn it, zoom allowed, the keys under the terminal, ' +
         'a keyboard for numbers',
     {timeout: 60000}, async () => {
       const context = await browser.createBrowserContext();
       try {
         const {page, problems} = await h.openPage(context, origin,
                                                   (p) => p.setViewport(h.PHONE.portrait));
         await h.playAlongNative(page, START, await h.runNative(START), h.tapKeys);
         assert.equal(await h.isShown(page, '#turn-hint'), true);
         assert.equal(await h.isShown(page, '#touch-hint'), true);
         assert.equal(await h.isShown(page, '#warning'), true);
         const box = await terminalBox(page);
         assert.ok(box.width <= box.windowWidth, `the terminal ${box.width} pixels wide`);
         const keys = await page.$eval('#keys', (e) => e.getBoundingClientRect().top);
         const screen = await page.$eval('#screen-box', (e) => e.getBoundingClientRect().bottom);
         assert.ok(keys >= screen, 'the keys over the terminal');

         const viewport = await page.$eval('meta[name=viewport]', (m) => m.content);
         assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/);
         // Nothing on the page takes two fingers for itself.
         const blocking = await page.evaluate(() => Array.from(document.querySelectorAll('*'))
             .map((e) => [e.id || e.className || e.tagName, getComputedStyle(e).touchAction])
             .filter(([, action]) => !['auto', 'manipulation'].includes(action) &&
                                     !action.includes('pinch-zoom')));
         assert.deepEqual(blocking, []);
         assert.equal(await page.evaluate(() => window.korvalTerminal.textarea.inputMode),
                      'decimal');
         assert.deepEqual(problems, []);
       } finally {
         await context.close();
       }
     });

// Drags the mouse over `text` where the page shows it in row `row` (from 1), the cells
// found from where the terminal stands on the page, and gives back what xterm.js would copy.
async function dragOver(page, row, text) {
  const {rows} = await h.terminalScreen(page);
  const column = rows[row - 1].indexOf(text);
  assert.ok(column >= 0, `${JSON.stringify(text)} not in row ${row}: ${rows[row - 1]}`);
  const screen = await page.$eval('#terminal .xterm-screen', (e) => {
    const r = e.getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  const cellWidth = screen.width / 80;
  const y = screen.top + (row - 0.5) * screen.height / 25;
  await page.mouse.move(screen.left + (column + 0.2) * cellWidth, y);
  await page.mouse.down();
  await page.mouse.move(screen.left + (column + text.length - 0.2) * cellWidth, y, {steps: 8});
  await page.mouse.up();
  // The copy as the browser makes it: xterm.js puts its selection on the clipboard event.
  return page.evaluate(() => {
    let copied = null;
    const take = (event) => copied = event.clipboardData.getData('text/plain');
    document.addEventListener('copy', take);
    window.korvalTerminal.textarea.focus();
    document.execCommand('copy');
    document.removeEventListener('copy', take);
    return {selected: window.korvalTerminal.getSelection(), copied};
  });
}

test('a drag over the menu copies exactly the text under the pointer, at two sizes',
     {timeout: 60000}, async () => {
       const {page, problems} = await h.openPage(browser, origin);
       await h.playAlongNative(page, START, await h.runNative(START));
       const cases = [
         {name: 'small window', viewport: {width: 720, height: 560}},
         {name: 'large window', viewport: {width: 1500, height: 1000}},
       ];
       const sizes = [];
       for (const c of cases) {
         await page.setViewport(c.viewport);
         await h.sleep(200);
         sizes.push((await terminalBox(page)).cellWidth);
         // Row 5 of the menu: " 2 : TRIMIX based on HELIUM and AIR".
         for (const text of ['TRIMIX based on ', 'HELIUM and AIR']) {
           const {selected, copied} = await dragOver(page, 5, text);
           assert.equal(selected, text, 'selected, case ' + c.name);
           assert.equal(copied, text, 'copied, case ' + c.name);
         }
       }
       assert.ok(sizes[1] > sizes[0] * 1.5, `cells of ${sizes.join(' and ')} pixels`);
       assert.deepEqual(problems, []);
       await page.close();
     });

test('Tab leaves the terminal for the Download button and Shift+Tab comes back, typing nothing',
     {timeout: 60000}, async () => {
       const {page, problems} = await h.openPage(browser, origin);
       const native = await h.runNative(START);
       await h.playAlongNative(page, START, native);
       await page.keyboard.press('Tab');
       assert.equal(await page.evaluate(() => document.activeElement.id), 'download');
       await page.keyboard.down('Shift');
       await page.keyboard.press('Tab');
       await page.keyboard.up('Shift');
       assert.equal(await page.evaluate(
                        () => document.activeElement === window.korvalTerminal.textarea),
                    true);
       await h.sleep(200);
       assert.deepEqual(await h.terminalScreen(page), native.screens[START.length - 1]);
       assert.deepEqual(problems, []);
       await page.close();
     });

test('the screen reader switch gives the terminal\'s text to assistive technology, and stays ' +
         'on; the picture has its text',
     {timeout: 60000}, async () => {
       const context = await browser.createBrowserContext();
       try {
         const {page, problems} = await h.openPage(context, origin);
         await h.waitUntil('the welcome picture',
                           () => page.evaluate(() => !document.getElementById('picture').hidden));
         const picture = await page.$eval('#picture', (p) => [p.getAttribute('role'),
                                                              p.getAttribute('aria-label')]);
         assert.deepEqual(picture, ['img', 'Welcome to: KORVAL, Version 5.4']);
         await h.playAlongNative(page, START, await h.runNative(START));
         const tree = () => page.evaluate(() => {
           const rows = document.querySelector('#terminal .xterm-accessibility-tree');
           return rows ? rows.textContent : null;
         });
         assert.equal(await tree(), null, 'screen reader mode before the switch');
         assert.equal(await h.isShown(page, '#screen-reader'), true);
         await page.click('#screen-reader');
         await h.waitUntil('the terminal\'s text for a screen reader',
                           async () => (await tree() || '').includes('KORVAL MAIN MENU'));
         await page.reload({waitUntil: 'load', timeout: 20000});
         assert.equal(await page.$eval('#screen-reader', (s) => s.checked), true);
         await h.playAlongNative(page, START, await h.runNative(START));
         await h.waitUntil('the menu for a screen reader after the reload',
                           async () => (await tree() || '').includes('19 : EXIT'));
         assert.deepEqual(problems, []);
       } finally {
         await context.close();
       }
     });
