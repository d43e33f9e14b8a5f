// The page's side of browser_storage.h, linked into korval.js with --js-library: the
// settings folder on IDBFS, Emscripten's file system kept in IndexedDB, and the results file
// handed to the page (web/korval-page.js) through Module.korvalPage.resultsChanged(bytes,
// holdsReports). A browser that refuses IndexedDB (a private window) or does not answer
// leaves the folder in memory, and the page says so once through
// Module.korvalPage.notice(text), in words a diver understands; the browser's own reason
// goes to the console for whoever looks into it.
mergeInto(LibraryManager.library, {
  $KorvalStorage: {
    folder: null,  // the folder kept in IndexedDB, while the browser keeps it
    refusalSaid: false,
    // How long IndexedDB may take to give the folder back before the program goes on
    // without it: a diver at a fill station is not kept waiting by a stuck browser.
    openTimeoutMs: 5000,
    refused: function(why) {
      console.warn('KORVAL: IndexedDB: ' + why);
      if (KorvalStorage.refusalSaid) return;
      KorvalStorage.refusalSaid = true;
      Module['korvalPage'].notice('This browser keeps no files for this page: the settings ' +
                                  'saved now last only until the page is closed.');
    },
    reason: function(error) {
      return String(error && error.message || error);
    },
    // FS.syncfs in the given direction (true: from IndexedDB into the folder), the program
    // suspended until it has answered; 1 when it has.
    sync: function(fromStorage) {
      if (KorvalStorage.folder === null) return 1;
      return Asyncify.handleSleep(function(wakeUp) {
        FS.syncfs(fromStorage, function(error) {
          if (error) {
            KorvalStorage.refused(KorvalStorage.reason(error));
            wakeUp(0);
            return;
          }
          wakeUp(1);
        });
      });
    },
  },

  korval_browser_open_storage__deps: ['$KorvalStorage', '$IDBFS'],
  korval_browser_open_storage: function(folderPointer) {
    var folder = UTF8ToString(folderPointer);
    return Asyncify.handleSleep(function(wakeUp) {
      FS.mkdirTree(folder);
      var answered = false;
      var answer = function(kept, why) {
        if (answered) return;
        answered = true;
        clearTimeout(timer);
        if (kept) {
          KorvalStorage.folder = folder;
        } else {
          try {
            FS.unmount(folder);
          } catch (e) {
            // not mounted: the folder is in memory already
          }
          KorvalStorage.refused(why);
        }
        wakeUp(kept ? 1 : 0);
      };
      var timer = setTimeout(function() {
        answer(false, 'IndexedDB did not answer');
      }, KorvalStorage.openTimeoutMs);
      try {
        FS.mount(IDBFS, {}, folder);
        // true: from IndexedDB into the folder, before the program reads DEFAULT.DAT.
        FS.syncfs(true, function(error) {
          if (error) {
            answer(false, KorvalStorage.reason(error));
          } else {
            answer(true);
          }
        });
      } catch (e) {
        answer(false, KorvalStorage.reason(e));
      }
    });
  },

  korval_browser_reread_storage__deps: ['$KorvalStorage', '$IDBFS'],
  korval_browser_reread_storage: function() {
    return KorvalStorage.sync(true);
  },

  korval_browser_keep_storage__deps: ['$KorvalStorage', '$IDBFS'],
  korval_browser_keep_storage: function() {
    return KorvalStorage.sync(false);
  },

  korval_browser_results_changed: function(bytes, length, holdsReports) {
    Module['korvalPage'].resultsChanged(HEAPU8.slice(bytes, bytes + length), holdsReports !== 0);
  },
});
