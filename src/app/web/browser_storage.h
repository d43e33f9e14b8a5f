// The page's storage, in JavaScript (browser_storage_library.js, linked with --js-library).
// Both suspend the program through Asyncify until IndexedDB has answered: they are among the
// build's ASYNCIFY_IMPORTS.
#pragma once

extern "C" {
// Makes `folder` and mounts it on IndexedDB, with the files kept there read back into it.
// 1 when the folder is kept across visits; 0 when the browser refused, or took too long to
// answer: the folder is then in memory, and the page says so once.
int korval_browser_open_storage(const char* folder);
// Writes the kept folder out to IndexedDB. 1 when it was written (or nothing is kept), 0 when
// the browser refused: the page says so once, and the file stays in memory for the visit.
int korval_browser_keep_storage();
}
