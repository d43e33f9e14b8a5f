// The page around KORVAL: an 80 x 25 xterm.js terminal sized to the window by its font size,
// the picture canvas over it, the loading line and the notices, the keys for a touch screen,
// the menu of a landscape phone, and the program itself (korval.js), which reaches the page
// through Module.korvalPage and takes keys through Module.korvalInput
// (src/terminals/web/web_terminal_library.js). MIXDAT.OUT is looked after by
// korval-results.js; the service worker korval-sw.js keeps the site for use without a network.
'use strict';

(function () {
  const COLUMNS = 80;
  const ROWS = 25;
  // The font as drawn, and a fifth wider for a screen much wider than high (a landscape
  // phone), where the cells of the first would leave a third of the width unused.
  const FACES = ['"KORVAL Mono"', '"KORVAL Mono Wide"'];
  const SCREEN_READER = 'korval.screenReader';  // the switch's last state, in localStorage
  // What the on-screen keys type: what a keyboard's keys send to the terminal.
  const KEY_INPUT = {Backspace: '\x7f', Enter: '\r'};
  const SENTENCES = {
    notLoaded: 'KORVAL could not be loaded: check the connection and reload the page.',
    fromFile: 'KORVAL could not be loaded from a file: open the page from its web address.',
    stopped: 'KORVAL stopped because of a fault: reload the page to start again.',
  };

  const body = document.body;
  // The layout viewport: a phone's window, not what a page too wide for it is zoomed out to.
  const viewport = document.documentElement;
  const box = document.getElementById('screen-box');
  const picture = document.getElementById('picture');
  const loading = document.getElementById('loading');
  const noticeLine = document.getElementById('notice');
  const side = document.getElementById('side');
  const menu = document.getElementById('menu');
  const menuButton = document.getElementById('menu-button');
  let term = null;
  let started = false;     // the program's runtime is up
  let failedOnce = false;
  const earlyInput = [];  // keys typed before the program was loaded
  let fingerFirst = false;  // a phone or a tablet: touch is the way in, not a keyboard

  // Each notice a line of its own under the terminal, in the program's words.
  function notice(text) {
    const line = document.createElement('div');
    line.textContent = text;
    noticeLine.appendChild(line);
    noticeLine.hidden = false;
  }

  // The one sentence that says the program cannot go on; the runtime's own words stay in the
  // browser's console.
  function failed(sentence) {
    if (failedOnce) return;
    failedOnce = true;
    loading.textContent = sentence;
    loading.setAttribute('role', 'alert');
    loading.hidden = false;
    body.dataset.korval = 'failed';
    if (term !== null) term.options.disableStdin = true;
  }

  // The room the terminal may take: the window less the side column of a landscape phone,
  // or less the bar under the terminal.
  function room() {
    if (getComputedStyle(document.getElementById('page')).flexDirection === 'row') {
      return {width: viewport.clientWidth - side.offsetWidth, height: viewport.clientHeight};
    }
    return {width: viewport.clientWidth - 16, height: viewport.clientHeight - side.offsetHeight - 24};
  }

  // A character cell of `face` per pixel of font size, as xterm.js measures it. A browser
  // that gives no font's height has it guessed a little high: fit() only ever shrinks.
  const cellOfFace = {};
  function cellPerPixel(face) {
    if (!cellOfFace[face]) {
      const context = document.createElement('canvas').getContext('2d');
      context.font = '100px ' + face;
      const metrics = context.measureText('W');
      const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
      cellOfFace[face] = {width: metrics.width / 100, height: height > 0 ? height / 100 : 1.25};
    }
    return cellOfFace[face];
  }

  function screenSize() {
    const screen = box.querySelector('.xterm-screen');
    return {width: screen.offsetWidth, height: screen.offsetHeight};
  }

  // The terminal as large as the room allows, by its font size alone, so that the cells the
  // pointer is over are the cells xterm.js selects and copies. Of the two faces, the one with
  // the larger cells.
  function fit() {
    if (term === null) return;
    const {width, height} = room();
    let best = null;
    for (const face of FACES) {
      const cell = cellPerPixel(face);
      const size = Math.floor(20 * Math.min(width / (COLUMNS * cell.width),
                                            height / (ROWS * cell.height))) / 20;
      const area = size * cell.width * size * cell.height;
      if (best === null || area > best.area * 1.02) best = {face, size: Math.max(size, 4), area};
    }
    term.options.fontFamily = best.face;
    term.options.fontSize = best.size;
    // xterm.js rounds the cells to device pixels: a little less until it fits.
    while (term.options.fontSize > 4) {
      const shown = screenSize();
      if (shown.width <= width && shown.height <= height) break;
      term.options.fontSize = Math.round(20 * term.options.fontSize - 1) / 20;
    }
    const shown = screenSize();
    box.style.width = shown.width + 'px';
    box.style.height = shown.height + 'px';
    placePicture(shown);
  }

  // The picture keeps the 4:3 of its 640 x 480, as large as the terminal allows, in the middle.
  function placePicture(shown) {
    const width = Math.min(shown.width, shown.height * 4 / 3);
    const height = width * 3 / 4;
    picture.style.width = width + 'px';
    picture.style.height = height + 'px';
    picture.style.left = (shown.width - width) / 2 + 'px';
    picture.style.top = (shown.height - height) / 2 + 'px';
  }

  function showPicture(rgba, width, height) {
    picture.width = width;
    picture.height = height;
    const context = picture.getContext('2d');
    context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), width, height), 0, 0);
    picture.hidden = false;
    box.classList.add('graphics');
  }

  function closePicture() {
    picture.hidden = true;
    box.classList.remove('graphics');
  }

  // The program has written its last line: the terminal takes no more keys.
  function ended() {
    closePicture();
    term.options.disableStdin = true;
    body.dataset.korval = 'ended';
  }

  // The keyboard to the terminal; not on a phone, where the focus brings up its keyboard
  // over the screen.
  function focusTerminal() {
    if (!fingerFirst) term.focus();
  }

  function typeKeys(text) {
    if (window.Module && window.Module.korvalInput) {
      window.Module.korvalInput(text);
    } else {
      earlyInput.push(text);
    }
  }

  // After the program has started, so that the site's files it loaded come from the network
  // and not from a worker installed halfway; from then on the site is kept for use offline.
  // At every start the host is asked whether it has a new build (without a network, it is
  // not, and the kept one goes on).
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('korval-sw.js')
        .then((registration) => {
          registration.update().catch(() => {});
          return navigator.serviceWorker.ready;
        })
        .then(() => {
          document.getElementById('offline').hidden = false;
          body.dataset.offline = 'ready';
        })
        .catch((e) => console.warn('KORVAL: not kept for use offline: ' + e));
  }

  // Compiled while it arrives where the host says what it is; a host that calls it something
  // else is read to the end first.
  async function loadProgram(imports) {
    const response = await fetch('korval.wasm', {credentials: 'same-origin'});
    if (!response.ok) throw new Error('HTTP status ' + response.status);
    if ((response.headers.get('Content-Type') || '').startsWith('application/wasm')) {
      return WebAssembly.instantiateStreaming(response, imports);
    }
    return WebAssembly.instantiate(await response.arrayBuffer(), imports);
  }

  function startProgram() {
    window.Module = {
      korvalPage: {
        write: (bytes) => term.write(bytes),
        showPicture,
        closePicture,
        notice,
        ended,
        resultsChanged: (bytes, holdsReports) => window.KorvalResults.changed(bytes, holdsReports),
      },
      print: (text) => console.log(text),
      // The program's own word on a fault ("korval: " and the reason, on standard error
      // natively) is said on the page too; Emscripten's remarks stay in the console.
      printErr: (text) => {
        console.error(text);
        if (text.startsWith('korval: ')) notice(text);
      },
      onRuntimeInitialized: () => {
        started = true;
        loading.hidden = true;
        body.dataset.korval = 'running';
        for (const text of earlyInput.splice(0)) window.Module.korvalInput(text);
        keepForOffline();
      },
      // The program's code fetched and compiled by the page, so that a failure is the page's
      // to say; Emscripten's own loader leaves a connection that fails unanswered.
      instantiateWasm: (imports, receive) => {
        loadProgram(imports)
            .then((result) => receive(result.instance, result.module))
            .catch((e) => {
              console.error('KORVAL: korval.wasm: ' + e);
              failed(SENTENCES.notLoaded);
            });
        return {};  // the exports come through receive
      },
      onAbort: (what) => {
        console.error('KORVAL: ' + what);
        failed(started ? SENTENCES.stopped : SENTENCES.notLoaded);
      },
    };
    const script = document.createElement('script');
    script.src = 'korval.js';
    script.onerror = () => failed(SENTENCES.notLoaded);
    document.body.appendChild(script);
  }

  // The keys for a touch screen type as the keyboard does, without taking the focus, so that
  // the phone's own keyboard does not come up over the screen.
  function setUpKeys() {
    const keys = document.getElementById('keys');
    const touch = window.matchMedia('(any-pointer: coarse)').matches || navigator.maxTouchPoints > 0;
    document.documentElement.classList.toggle('touch', touch);
    fingerFirst = window.matchMedia('(pointer: coarse)').matches;
    keys.hidden = !touch;
    for (const key of keys.querySelectorAll('button')) {
      key.tabIndex = -1;
      key.addEventListener('pointerdown', (event) => event.preventDefault());
      key.addEventListener('click', () => {
        const name = key.dataset.key;
        term.input(KEY_INPUT[name] || name, true);
      });
    }
  }

  // The landscape phone's menu: the warning, the downloads and the licences over the screen.
  function setUpMenu() {
    // Over the foot of the terminal, a notice is tapped away once read.
    noticeLine.addEventListener('click', () => {
      if (getComputedStyle(noticeLine).position === 'absolute') noticeLine.hidden = true;
    });
    menuButton.addEventListener('click', () => {
      const open = !menu.classList.contains('open');
      menu.classList.toggle('open', open);
      menuButton.setAttribute('aria-expanded', String(open));
    });
  }

  function setUpScreenReader() {
    const sw = document.getElementById('screen-reader');
    let on = false;
    try {
      on = localStorage.getItem(SCREEN_READER) === '1';
    } catch (e) {
      // a browser that keeps nothing: the switch starts off
    }
    sw.checked = on;
    term.options.screenReaderMode = on;
    sw.addEventListener('change', () => {
      term.options.screenReaderMode = sw.checked;
      try {
        localStorage.setItem(SCREEN_READER, sw.checked ? '1' : '0');
      } catch (e) {
        // the switch holds for this visit
      }
    });
  }

  function setUpDownloads() {
    const earlierButton = document.getElementById('download-earlier');
    const earlier = window.KorvalResults.start(notice);
    if (earlier !== null) {
      const when = new Date(earlier.savedAt).toLocaleString(undefined,
                                                            {dateStyle: 'short', timeStyle: 'short'});
      earlierButton.textContent = 'Download the earlier MIXDAT.OUT (' + when + ')';
      earlierButton.hidden = false;
      earlierButton.addEventListener('click', () => window.KorvalResults.downloadEarlier());
    }
    document.getElementById('download').addEventListener('click', () => {
      if (!window.KorvalResults.downloadCurrent()) notice('There is no MIXDAT.OUT yet.');
      focusTerminal();
    });
  }

  async function start() {
    if (location.protocol === 'file:') {
      failed(SENTENCES.fromFile);
      return;
    }
    if (typeof Terminal === 'undefined') {
      failed(SENTENCES.notLoaded);
      return;
    }
    // The terminal measures its cells on opening: the fonts must be there first.
    try {
      await Promise.all(FACES.map((face) => document.fonts.load('16px ' + face, '\u2554\u2550\u00b0')));
    } catch (e) {
      // A browser that refuses web fonts measures a fallback: still 80 x 25.
    }
    const still = window.matchMedia('(prefers-reduced-motion: reduce)').matches;
    term = new Terminal({
      cols: COLUMNS,
      rows: ROWS,
      scrollback: 0,
      fontFamily: FACES[0],
      fontSize: 16,
      lineHeight: 1,
      cursorBlink: !still,
      theme: {background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa'},
    });
    term.open(document.getElementById('terminal'));
    // Where the phone's keyboard comes up, its keys for numbers.
    term.textarea.setAttribute('inputmode', 'decimal');
    term.textarea.setAttribute('enterkeyhint', 'enter');
    // Tab leaves the terminal for the buttons and links, as everywhere on a page; the program
    // reads numbers, to which a Tab is no more than a blank.
    term.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
    term.onData(typeKeys);
    window.korvalTerminal = term;  // read back by the browser tests
    setUpKeys();
    setUpMenu();
    setUpScreenReader();
    setUpDownloads();
    fit();
    window.addEventListener('resize', fit);
    focusTerminal();
    startProgram();
  }

  start();
})();
