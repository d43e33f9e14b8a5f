#include "terminals/curses/curses_terminal.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncurses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "console/cp437.h"
#include "graphics/terminal_graphics.h"

namespace korval::terminals {
namespace {

using console::Key;
using console::Screen;
using graphics::TerminalGraphics;

volatile std::sig_atomic_t gSignal = 0;
bool gActive = false;

void OnSignal(int signal) { gSignal = signal; }

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait for a key wakes up at once
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

// How long one wait for a key lasts before the signal flag is looked at again.
constexpr int kPollSliceMs = 100;

const char* const kTooSmallNotice = "Please make this window at least 80 x 25 characters.";

}  // namespace

CursesTerminal::CursesTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  std::setlocale(LC_ALL, "");
  InstallSignalHandlers();  // before initscr, so that ncurses leaves them to us
  // Asked before curses takes the terminal, so that the answers never reach the keyboard.
  graphics::GraphicsChoice pictures = graphics::ProbeTerminalGraphics(STDIN_FILENO, STDOUT_FILENO);
  if (initscr() == nullptr) throw std::runtime_error("cannot start the terminal");
  gActive = true;
  std::atexit(&CursesTerminal::Restore);
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  scrollok(stdscr, FALSE);
  TerminalGraphics::TextHooks hooks;
  hooks.blankForPicture = [] {
    clear();
    refresh();
    curs_set(0);
  };
  hooks.redrawAfterPicture = [] {
    curs_set(1);
    clearok(curscr, TRUE);
  };
  graphics_ = std::make_unique<TerminalGraphics>(std::move(pictures), STDOUT_FILENO, hooks);
}

CursesTerminal::~CursesTerminal() { Restore(); }

void CursesTerminal::Restore() {
  if (!gActive) return;
  gActive = false;
  TerminalGraphics::TakeDownPictures();
  curs_set(1);
  endwin();
}

graphics::GraphicsDevice* CursesTerminal::Graphics() { return graphics_.get(); }

void CursesTerminal::ThrowIfSignalled() const {
  if (gSignal != 0) throw console::Interrupted(gSignal);
}

void CursesTerminal::Show(const Screen& screen) {
  if (!shown_) shown_ = std::make_unique<Screen>();
  *shown_ = screen;
  Draw();
}

void CursesTerminal::Draw() {
  if (!shown_) return;
  if (LINES < Screen::kRows || COLS < Screen::kColumns) {
    erase();
    mvaddnstr(0, 0, kTooSmallNotice, COLS);
    refresh();
    return;
  }
  cchar_t row[Screen::kColumns + 1];
  for (int y = 1; y <= Screen::kRows; ++y) {
    for (int x = 1; x <= Screen::kColumns; ++x) {
      wchar_t glyph[2] = {static_cast<wchar_t>(console::Cp437ToUnicode(
                              static_cast<unsigned char>(shown_->At(x, y)))),
                          0};
      setcchar(&row[x - 1], glyph, A_NORMAL, 0, nullptr);
    }
    mvadd_wchnstr(y - 1, 0, row, Screen::kColumns);
  }
  move(shown_->CursorRow() - 1, shown_->CursorColumn() - 1);
  refresh();
}

std::optional<Key> CursesTerminal::Translate(int status, unsigned int code) {
  if (status == KEY_CODE_YES) {
    switch (code) {
      case KEY_ENTER:
        return console::kEnter;
      case KEY_BACKSPACE:
        return console::kBackspace;
      case KEY_RESIZE:
        Draw();
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }
  if (code == '\r' || code == '\n') return console::kEnter;
  if (code == 127 || code == 8) return console::kBackspace;
  if (code == '\t') return ' ';
  if (code >= 32 && code < 127) return static_cast<Key>(code);
  return std::nullopt;  // other control keys and characters outside ASCII are not typed
}

std::optional<Key> CursesTerminal::NextKey(int timeoutMs) {
  int waited = 0;
  int readableButEmpty = 0;  // a terminal that reads as ready but gives nothing is gone
  for (;;) {
    ThrowIfSignalled();
    // Keys that ncurses already holds come first.
    timeout(0);
    wint_t code = 0;
    int status = get_wch(&code);
    if (status != ERR) {
      if (auto key = Translate(status, static_cast<unsigned int>(code))) return key;
      continue;
    }
    if (timeoutMs >= 0 && waited >= timeoutMs) return std::nullopt;
    const int slice = timeoutMs < 0 ? kPollSliceMs : std::min(kPollSliceMs, timeoutMs - waited);
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, slice);
    waited += slice;
    if (ready < 0 && errno != EINTR) throw console::InputEnded();
    if (ready > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0 &&
        (input.revents & POLLIN) == 0) {
      throw console::InputEnded();
    }
    if (ready > 0 && (input.revents & POLLIN) != 0) {
      timeout(kPollSliceMs);
      status = get_wch(&code);
      if (status != ERR) {
        if (auto key = Translate(status, static_cast<unsigned int>(code))) return key;
      } else if ((input.revents & POLLHUP) != 0 || ++readableButEmpty > 50) {
        throw console::InputEnded();
      }
    }
  }
}

void CursesTerminal::Sleep(int ms) {
  while (ms > 0) {
    ThrowIfSignalled();
    const int slice = std::min(ms, 50);
    timespec ts{0, static_cast<long>(slice) * 1000000L};
    nanosleep(&ts, nullptr);
    ms -= slice;
  }
  ThrowIfSignalled();
}

}  // namespace korval::terminals
