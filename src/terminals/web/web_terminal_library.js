// The page's side of web_page.h, linked into korval.js with --js-library. The page
// (web/korval-page.js) gives the program Module.korvalPage with write(bytes),
// showPicture(rgba, width, height), closePicture() and ended(); the keyboard comes in through
// Module.korvalInput(text), one call per xterm.js data event. The functions that wait for the
// browser suspend the program with Asyncify.handleSleep: they are the build's
// ASYNCIFY_IMPORTS.
mergeInto(LibraryManager.library, {
  $KorvalTerminal: {
    pieces: [],       // pieces of keyboard input in UTF-8, not yet taken by the program
    announced: null,  // the piece korval_web_wait_input gave the length of
    wake: null,       // wakes a korval_web_wait_input that is waiting
    ended: false,
    encoder: null,
    push: function(text) {
      if (KorvalTerminal.ended) return;
      if (!KorvalTerminal.encoder) KorvalTerminal.encoder = new TextEncoder();
      KorvalTerminal.pieces.push(KorvalTerminal.encoder.encode(text));
      var wake = KorvalTerminal.wake;
      KorvalTerminal.wake = null;
      // Once xterm.js's event handler has returned: the program never runs inside it.
      if (wake) Promise.resolve().then(wake);
    },
    announce: function() {
      if (KorvalTerminal.pieces.length === 0) return -1;
      KorvalTerminal.announced = KorvalTerminal.pieces.shift();
      return KorvalTerminal.announced.length;
    },
  },
  $KorvalTerminal__postset: 'Module["korvalInput"] = function(text) { KorvalTerminal.push(text); };',

  korval_web_write: function(bytes, length) {
    // A copy: xterm.js parses later, and the program's memory changes meanwhile.
    Module['korvalPage'].write(HEAPU8.slice(bytes, bytes + length));
  },

  korval_web_wait_input__deps: ['$KorvalTerminal'],
  korval_web_wait_input: function(timeoutMs) {
    if (KorvalTerminal.pieces.length > 0 || timeoutMs === 0) return KorvalTerminal.announce();
    return Asyncify.handleSleep(function(wakeUp) {
      var timer = null;
      KorvalTerminal.wake = function() {
        if (timer !== null) clearTimeout(timer);
        wakeUp(KorvalTerminal.announce());
      };
      if (timeoutMs > 0) {
        timer = setTimeout(function() {
          KorvalTerminal.wake = null;
          wakeUp(-1);
        }, timeoutMs);
      }
    });
  },

  korval_web_take_input__deps: ['$KorvalTerminal'],
  korval_web_take_input: function(buffer) {
    HEAPU8.set(KorvalTerminal.announced, buffer);
    KorvalTerminal.announced = null;
  },

  korval_web_sleep: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      setTimeout(wakeUp, ms);
    });
  },

  korval_web_show_picture: function(rgba, width, height) {
    Module['korvalPage'].showPicture(HEAPU8.slice(rgba, rgba + width * height * 4), width, height);
  },

  korval_web_close_picture: function() {
    Module['korvalPage'].closePicture();
  },

  korval_web_ended__deps: ['$KorvalTerminal'],
  korval_web_ended: function() {
    KorvalTerminal.ended = true;
    KorvalTerminal.pieces.length = 0;
    Module['korvalPage'].ended();
  },
});
