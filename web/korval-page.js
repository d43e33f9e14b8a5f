// The page around KORVAL: an 80 x 25 xterm.js terminal scaled to fit the window, the
// picture canvas over it, the notices, the download of MIXDAT.OUT, and the program itself
// (korval.js), which reaches the page through Module.korvalPage and takes keys through
// Module.korvalInput (src/terminals/web/web_terminal_library.js).
'use strict';

(function () {
  const RESULTS_PATH = '/korval/results/MIXDAT.OUT';

  const box = document.getElementById('screen-box');
  const screen = document.getElementById('screen');
  const noticeLine = document.getElementById('notice');
  let term = null;
  let picture = null;
  const earlyInput = [];  // keys typed before the program was loaded

  // Each notice a line of its own under the terminal.
  function notice(text) {
    const line = document.createElement('div');
    line.textContent = text;
    noticeLine.appendChild(line);
    noticeLine.hidden = false;
  }

  // The whole terminal scaled to the window, never cut off.
  function fit() {
    const width = screen.offsetWidth;
    const height = screen.offsetHeight;
    if (width === 0 || height === 0) return;
    const roomWidth = window.innerWidth - 16;
    const roomHeight = window.innerHeight - 190;  // the warning, the button and the licences
    const scale = Math.max(0.2, Math.min(roomWidth / width, roomHeight / height));
    screen.style.transform = 'scale(' + scale + ')';
    box.style.width = Math.floor(width * scale) + 'px';
    box.style.height = Math.floor(height * scale) + 'px';
  }

  function showPicture(rgba, width, height) {
    closePicture();
    picture = document.createElement('canvas');
    picture.id = 'picture';
    picture.width = width;
    picture.height = height;
    const context = picture.getContext('2d');
    context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), width, height), 0, 0);
    screen.appendChild(picture);
  }

  function closePicture() {
    if (picture !== null) picture.remove();
    picture = null;
  }

  // The program has written its last line: the terminal takes no more keys.
  function ended() {
    closePicture();
    term.options.disableStdin = true;
    document.body.dataset.korval = 'ended';
  }

  // The file's bytes exactly as the program wrote them: CR LF and the console characters.
  function downloadResults() {
    let bytes;
    try {
      bytes = window.Module.FS.readFile(RESULTS_PATH);
    } catch (e) {
      notice('There is no MIXDAT.OUT yet.');
      return;
    }
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = 'MIXDAT.OUT';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function startProgram() {
    window.Module = {
      korvalPage: {
        write: (bytes) => term.write(bytes),
        showPicture: showPicture,
        closePicture: closePicture,
        notice: notice,
        ended: ended,
      },
      print: (text) => console.log(text),
      // The program's own word on a fault ("korval: " and the reason, on standard error
      // natively) is said on the page too; Emscripten's remarks stay in the console.
      printErr: (text) => {
        console.error(text);
        if (text.startsWith('korval: ')) notice(text);
      },
      onRuntimeInitialized: () => {
        document.body.dataset.korval = 'running';
        for (const text of earlyInput.splice(0)) window.Module.korvalInput(text);
      },
      onAbort: (what) => notice('KORVAL stopped: ' + what),
    };
    const script = document.createElement('script');
    script.src = 'korval.js';
    script.onerror = () => notice('The program could not be loaded.');
    document.body.appendChild(script);
  }

  async function start() {
    // The terminal measures its cells on opening: the font must be there first.
    try {
      await document.fonts.load('16px "KORVAL Mono"', '\u2554\u2550\u00b0');
    } catch (e) {
      // A browser that refuses web fonts measures a fallback: still 80 x 25.
    }
    term = new Terminal({
      cols: 80,
      rows: 25,
      scrollback: 0,
      fontFamily: '"KORVAL Mono", monospace',
      fontSize: 16,
      lineHeight: 1,
      cursorBlink: true,
      theme: {background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa'},
    });
    term.open(document.getElementById('terminal'));
    term.onData((text) => {
      if (window.Module && window.Module.korvalInput) {
        window.Module.korvalInput(text);
      } else {
        earlyInput.push(text);
      }
    });
    window.korvalTerminal = term;  // read back by the browser tests
    fit();
    window.addEventListener('resize', fit);
    term.focus();
    document.getElementById('download').addEventListener('click', () => {
      downloadResults();
      term.focus();
    });
    startProgram();
  }

  start();
})();
