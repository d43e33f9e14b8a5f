// The page's storage, in JavaScript (browser_storage_library.js, linked with --js-library).
// Those that suspend the program through Asyncify until IndexedDB has answered are among the
// build's ASYNCIFY_IMPORTS.
#pragma once

extern "C" {
// Makes `folder` and mounts it on IndexedDB, with the files kept there read back into it.
// 1 when the folder is kept across visits; 0 when the browser refused, or took too long to
// answer: the folder is then in memory, and the page says so once. Suspends.
int korval_browser_open_storage(const char* folder);
// Reads the kept folder back from IndexedDB, as another tab of the page may have written it
// since. 1 when it was read (or nothing is kept), 0 when the browser refused: the folder then
// stays as this tab last had it. Suspends.
int korval_browser_reread_storage();
// Writes the kept folder out to IndexedDB. 1 when it was written (or nothing is kept), 0 when
// the browser refused: the page says so once, and the file stays in memory for the visit.
// Suspends.
int korval_browser_keep_storage();
// MIXDAT.OUT, `length` bytes at `bytes`, has changed; `holdsReports` is 0 while it holds no
// more than what every start writes, so that there is nothing a diver could lose. The page
// keeps a copy for after a reload and asks before a page with reports not downloaded is left.
void korval_browser_results_changed(const char* bytes, int length, int holdsReports);
}
