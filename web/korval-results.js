// MIXDAT.OUT on the page: nothing a diver wrote is lost. Every change the program makes to
// the file comes here (Module.korvalPage.resultsChanged). While the file holds reports, a
// copy is kept in the page's storage (localStorage, which is written at once and outlives a
// reload, a closed tab and a tab the phone discarded), so that after a reload the file of the
// run before can still be downloaded, with a second button; and leaving a page whose reports
// were not downloaded asks first.
'use strict';

window.KorvalResults = (function () {
  const PREFIX = 'korval.results.';   // a copy of a run's MIXDAT.OUT, one key a run
  const TAB_RUNS = 'korval.tabRuns';  // this tab's runs, in sessionStorage, which a reload keeps
  const KEPT_RUNS = 5;                // copies older than the newest few are let go

  const thisRun = PREFIX + Date.now() + '-' + Math.random().toString(36).slice(2, 8);
  let current = null;         // the file's bytes as the program last left them
  let holdsReports = false;
  let downloaded = null;      // the bytes last downloaded
  let earlier = null;         // {bytes, savedAt} of the run before, if it wrote reports
  let storageRefused = null;  // notice(text), once, when the browser keeps no copy

  // Bytes to a string of one character each and back: storage holds strings, and the file's
  // console characters are bytes above 127 that must come back as they were.
  function toText(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return text;
  }
  function toBytes(text) {
    return Uint8Array.from(text, (c) => c.charCodeAt(0));
  }
  function same(a, b) {
    return a !== null && b !== null && a.length === b.length && a.every((x, i) => x === b[i]);
  }

  function storedRuns() {
    const runs = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (!key.startsWith(PREFIX)) continue;
      try {
        const run = JSON.parse(localStorage.getItem(key));
        runs.push({key, savedAt: run.savedAt, text: run.text});
      } catch (e) {
        localStorage.removeItem(key);  // not a copy this page wrote
      }
    }
    return runs.sort((a, b) => b.savedAt - a.savedAt);
  }

  // The run before: this tab's own last run with reports (a reload), or else the newest of
  // any tab (a tab opened anew, or the installed page started again).
  function findEarlier() {
    try {
      const runs = storedRuns();
      const tabRuns = JSON.parse(sessionStorage.getItem(TAB_RUNS) || '[]');
      const own = runs.filter((run) => tabRuns.includes(run.key));
      const chosen = own.length > 0 ? own[0] : runs[0];
      for (const run of runs.slice(KEPT_RUNS)) {
        if (run !== chosen) localStorage.removeItem(run.key);
      }
      sessionStorage.setItem(TAB_RUNS, JSON.stringify(chosen ? [chosen.key, thisRun] : [thisRun]));
      if (chosen) earlier = {bytes: toBytes(chosen.text), savedAt: chosen.savedAt};
    } catch (e) {
      console.warn('KORVAL: no earlier MIXDAT.OUT: ' + e);
    }
    return earlier;
  }

  function keepCopy() {
    try {
      if (holdsReports) {
        localStorage.setItem(thisRun, JSON.stringify({savedAt: Date.now(), text: toText(current)}));
      } else {
        localStorage.removeItem(thisRun);
      }
    } catch (e) {
      console.warn('KORVAL: no copy of MIXDAT.OUT kept: ' + e);
      if (storageRefused) {
        storageRefused('This browser keeps no copy of MIXDAT.OUT for after a reload: download ' +
                       'it before you leave the page.');
        storageRefused = null;
      }
    }
  }

  function changed(bytes, reports) {
    current = bytes;
    holdsReports = reports;
    keepCopy();
  }

  function notDownloaded() {
    return holdsReports && !same(current, downloaded);
  }

  // The browser's own question ("Leave site?"): it shows no text of the page's.
  function askBeforeLeaving(event) {
    if (!notDownloaded()) return;
    event.preventDefault();
    event.returnValue = '';
  }

  // Hands `bytes` to the browser as a download of MIXDAT.OUT, exactly: CR LF and the
  // console's characters kept.
  function save(bytes) {
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = 'MIXDAT.OUT';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  return {
    // At start, before the program empties its file: the run before's file, or null.
    // `notice` says once that the browser keeps no copy.
    start(notice) {
      storageRefused = notice;
      window.addEventListener('beforeunload', askBeforeLeaving);
      return findEarlier();
    },
    changed,
    notDownloaded,
    // false when the program has not written the file yet.
    downloadCurrent() {
      if (current === null) return false;
      downloaded = current;
      save(current);
      return true;
    },
    downloadEarlier() {
      if (earlier !== null) save(earlier.bytes);
    },
  };
})();
