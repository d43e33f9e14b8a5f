// The site where the network is poor or gone: kept on the device after the first visit (the
// program starts and fills without the server), replaced whole by a new build, installable;
// a program that cannot be loaded said in one sentence; and the licences of all it loads,
// every one a file of the site.
import assert from 'node:assert/strict';
import {appendFileSync, cpSync, readdirSync, readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as h from './harness.mjs';

const START = ['', '\n', '\n', '\n'];
// Item 1, Nitrox: a dive to 30 ft at ppO2 1.4, an empty cylinder to 32 % at 200 psi, the
// report written.
const NITROX_FILL = [
  '1\n', '\n', '1\n', '30\n', '1.4\n', '3\n', '1\n', '32\n', '200\n', '4\n', '5\n',
];
const NOT_LOADED = 'KORVAL could not be loaded: check the connection and reload the page.';

let browser;
before(async () => {
  browser = await h.launchBrowser();
});
after(h.cleanUp);

async function keptOffline(page) {
  await h.waitUntil('the site kept for use offline',
                    () => page.evaluate(() => document.body.dataset.offline === 'ready'), 20000);
}

// What the page's caches hold: {name: [paths]}.
async function caches(page) {
  return page.evaluate(async () => {
    const held = {};
    for (const name of await window.caches.keys()) {
      const requests = await (await window.caches.open(name)).keys();
      held[name] = requests.map((r) => new URL(r.url).pathname).sort();
    }
    return held;
  });
}

test('after a first visit the page starts without the network, with its settings, and fills',
     {timeout: 120000}, async () => {
       const server = await h.startServer();
       const context = await browser.createBrowserContext();
       try {
         const {page, problems} = await h.openPage(context, server.origin);
         const toggled = await h.runNative([...START, '14\n']);
         await h.playAlongNative(page, [...START, '14\n'], toggled);
         await keptOffline(page);
         // Every file of the site, and the site's address itself.
         const site = readdirSync(h.siteDir).filter((name) => name !== 'korval-sw.js');
         const held = await caches(page);
         assert.equal(Object.keys(held).length, 1, JSON.stringify(held));
         assert.match(Object.keys(held)[0], /^korval-[0-9a-f]{16}$/);
         assert.deepEqual(Object.values(held)[0], ['/', ...site.map((n) => '/' + n)].sort());

         await server.stop();
         await page.reload({waitUntil: 'load', timeout: 20000});
         const chunks = [...START, ...NITROX_FILL];
         const native = await h.runNative(chunks, toggled.dir);
         assert.ok(native.screens[2].rows.includes(' Default: Units             = Imperial'));
         await h.playAlongNative(page, chunks, native);
         const downloaded = await h.download(page, '#download', 'MIXDAT.OUT');
         assert.ok(downloaded.equals(readFileSync(path.join(native.dir, 'MIXDAT.OUT'))),
                   downloaded.toString('latin1'));
         assert.deepEqual(problems, []);
       } finally {
         await context.close();
       }
     });

test('a new build replaces the kept site whole, and the page can be installed',
     {timeout: 90000}, async () => {
       const dir = h.temporaryDir('korval-site-');
       cpSync(h.siteDir, dir, {recursive: true});
       const {origin} = await h.startServer(dir);
       // Not in a context of its own, which Chromium takes for a private window where a page
       // cannot be installed; the copy's address is the test's own.
       const {page, problems} = await h.openPage(browser, origin);
       await h.playAlongNative(page, START, await h.runNative(START));
       await keptOffline(page);
       const session = await page.createCDPSession();
       const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
       assert.deepEqual(installabilityErrors, []);
       const manifest = await page.evaluate(async () => {
         const link = document.querySelector('link[rel=manifest]');
         const m = await (await fetch(link.href)).json();
         const icon = await createImageBitmap(await (await fetch(m.icons[0].src)).blob());
         return {name: m.name, display: m.display, icon: [icon.width, icon.height],
                 sizes: m.icons[0].sizes};
       });
       assert.deepEqual(manifest,
                        {name: 'KORVAL', display: 'standalone', icon: [512, 512],
                         sizes: '512x512'});
       const first = Object.keys(await caches(page));

       // What a new build brings: other content, and so a worker with another cache name.
       const marker = '/* the next build */';
       appendFileSync(path.join(dir, 'korval-page.css'), marker + '\n');
       const worker = path.join(dir, 'korval-sw.js');
       writeFileSync(worker, readFileSync(worker, 'utf8').replace(/korval-[0-9a-f]{16}/,
                                                                  'korval-0123456789abcdef'));
       await page.reload({waitUntil: 'load', timeout: 20000});
       // The names alone: opening a cache to list it would make it again if the new worker
       // had just thrown it away.
       // The browser is asked again every 2 s whether the worker changed, as a later visit
       // would ask: now and then, on a loaded machine, the check of the reload finds nothing.
       let asked = Date.now();
       await h.waitUntil('the new build\'s cache alone', async () => {
         const names = await page.evaluate(() => window.caches.keys());
         if (names.length === 1 && names[0] === 'korval-0123456789abcdef') return true;
         if (Date.now() - asked > 2000) {
           asked = Date.now();
           await page.evaluate(async () => {
             await (await navigator.serviceWorker.getRegistration())?.update().catch(() => {});
           });
         }
         return false;
       }, 20000);
       await page.reload({waitUntil: 'load', timeout: 20000});
       const css = await page.evaluate(async () => (await fetch('korval-page.css')).text());
       assert.ok(css.endsWith(marker + '\n'), 'the page still has the old build\'s files');
       assert.notDeepEqual(first, ['korval-0123456789abcdef']);
       assert.deepEqual(problems, []);
       await page.close();
     });

test('a program that cannot be loaded is said in one sentence, and a slow one by a line',
     {timeout: 120000}, async () => {
       const {origin} = await h.startServer();
       const wasm = readFileSync(path.join(h.siteDir, 'korval.wasm'));
       const cases = [
         {name: 'blocked', answer: (request) => request.abort('connectionrefused')},
         {name: 'not on the host', answer: (request) => request.respond({status: 404})},
         {
           name: 'cut short',
           answer: (request) => request.respond({
             status: 200, contentType: 'application/wasm', body: wasm.subarray(0, wasm.length / 3),
           }),
         },
         {name: 'korval.js missing', file: 'korval.js', answer: (r) => r.respond({status: 404})},
       ];
       for (const c of cases) {
         const context = await browser.createBrowserContext();
         try {
           const {page} = await h.openPage(context, origin, async (p) => {
             await p.setRequestInterception(true);
             p.on('request', (request) => {
               if (request.url().endsWith('/' + (c.file || 'korval.wasm'))) {
                 c.answer(request);
               } else {
                 request.continue();
               }
             });
           });
           await h.waitUntil('the failure, case ' + c.name,
                             () => page.evaluate(() => document.body.dataset.korval === 'failed'));
           const shown = await page.evaluate(() => document.body.innerText);
           assert.ok(shown.includes(NOT_LOADED), `case ${c.name}:\n${shown}`);
           assert.doesNotMatch(shown, /Error|WebAssembly|abort|ASSERTIONS|undefined|wasm/i,
                               'case ' + c.name);
         } finally {
           await context.close();
         }
       }

       // Held back a second: the line says it is loading, then the program starts.
       const context = await browser.createBrowserContext();
       try {
         const {page} = await h.openPage(context, origin, async (p) => {
           await p.setRequestInterception(true);
           p.on('request', (request) => {
             if (request.url().endsWith('/korval.wasm')) {
               setTimeout(() => request.continue(), 1000);
             } else {
               request.continue();
             }
           });
         });
         assert.equal(await page.$eval('#loading', (l) => l.hidden ? '' : l.textContent),
                      'Loading KORVAL\u2026');
         await h.playAlongNative(page, START, await h.runNative(START));
         assert.equal(await h.isShown(page, '#loading'), false);
       } finally {
         await context.close();
       }
     });

test('the licences of everything the page loads, each a file of the site that names no other',
     {timeout: 60000}, async () => {
       const {origin} = await h.startServer();
       const {page, problems} = await h.openPage(browser, origin);
       const links = await page.$$eval('#licences a', (as) => as.map((a) => [a.textContent.trim(),
                                                                            a.href]));
       assert.deepEqual(links.map(([text]) => text), [
         'KORVAL and its Hershey font', 'Emscripten\'s runtime and the C and C++ libraries',
         'xterm.js', 'DejaVu fonts',
       ]);
       const texts = {};
       for (const [name, url] of links) {
         const response = await fetch(url);
         assert.equal(response.status, 200, name);
         texts[name] = await response.text();
         assert.doesNotMatch(texts[name], /\/usr\/share\//, name + ' names a file of the builder');
       }
       const runtime = texts['Emscripten\'s runtime and the C and C++ libraries'];
       for (const part of ['Emscripten', 'musl', 'dlmalloc', 'libc++,', 'libc++abi', 'compiler-rt',
                           'Apache License', 'LLVM exception', 'NCSA']) {
         assert.ok(runtime.includes(part), 'the runtime\'s licences name ' + part);
       }
       assert.match(texts['KORVAL and its Hershey font'], /Hershey/);
       assert.match(texts['xterm.js'], /xterm\.js authors[^]*Permission is hereby granted/);
       // The font's licence sends to its list of authors, which the site has too.
       assert.match(texts['DejaVu fonts'], /see font-AUTHORS\.txt/);
       assert.equal((await fetch(origin + '/font-AUTHORS.txt')).status, 200);
       assert.deepEqual(problems, []);
       await page.close();
     });
