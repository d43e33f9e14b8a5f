// The page's side of the browser terminal, in JavaScript (web_terminal_library.js, linked
// with --js-library). Those marked "suspends" give the browser back its event loop until
// they are answered, through Asyncify: they are the build's ASYNCIFY_IMPORTS.
#pragma once

extern "C" {
// Hands `length` bytes of VT output to xterm.js, in one write.
void korval_web_write(const char* bytes, int length);
// Suspends until a piece of keyboard input (a key, or a whole paste) has arrived or
// `timeoutMs` has passed (negative: no limit); the piece's length in bytes, or -1 when none
// came. Does not suspend when a piece is waiting or `timeoutMs` is 0.
int korval_web_wait_input(int timeoutMs);
// Copies the piece that korval_web_wait_input gave the length of into `buffer`.
void korval_web_take_input(char* buffer);
// Suspends for `ms` milliseconds: a timer, so the page stays responsive meanwhile.
void korval_web_sleep(int ms);
// Lays an RGBA picture of `width` x `height` pixels over the terminal, or takes it away.
void korval_web_show_picture(const unsigned char* rgba, int width, int height);
void korval_web_close_picture();
// The program has ended: the page takes no more keys.
void korval_web_ended();
}
