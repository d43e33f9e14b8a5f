#include "terminals/curses/curses_terminal.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncurses.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "terminals/curses/glyph_fallback.h"
#include "terminals/pictures/terminal_graphics.h"
#include "terminals/terminal_texts.h"
#include "terminals/vt/vt_keys.h"

namespace korval::terminals {
namespace {

using console::Key;
using console::Screen;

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

// The key codes under which ncurses reports the keypad's keys, one for each entry of the
// keypad table: well above those it gives the terminal's own keys (KEY_MAX and up for the
// extended ones a terminal description names, such as xterm's kpADD).
constexpr int kFirstKeypadCode = KEY_MAX + 0x1000;

// Binds each keypad sequence to a code of ours, replacing what the terminal description
// says of it: most say nothing of keys 2, 4, 6 and 8, so ncurses would give their bytes
// one by one ("Or"), and the rest name them differently from one description to another
// (ka1 is keypad 7 for xterm, keypad 1 for a VT100). The keypad sends the same bytes
// whatever TERM says.
void BindKeypad() {
  for (size_t i = 0; i < std::size(kApplicationKeypad); ++i) {
    const char sequence[] = {'\x1b', 'O', kApplicationKeypad[i].final, '\0'};
    define_key(sequence, kFirstKeypadCode + static_cast<int>(i));
  }
}

constexpr const char* kWhatKorvalNeeds =
    "; KORVAL needs a full-screen terminal of at least 80 x 25 characters";

// Refuses a terminal type that cannot place the cursor and clear the screen (TERM unset,
// unknown or dumb) before anything is sent to it, with a line that says why. Asked of the
// terminal database alone: nothing reaches the terminal and no file is touched.
void CheckTerminalType() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    throw std::runtime_error(std::string("TERM is not set") + kWhatKorvalNeeds);
  }
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    throw std::runtime_error("TERM=" + std::string(term) + " is not a terminal type known here" +
                             kWhatKorvalNeeds);
  }
  const auto has = [](const char* capability) {
    const char* value = tigetstr(capability);
    return value != nullptr && value != reinterpret_cast<const char*>(-1);
  };
  const bool fullScreen = has("cup") && has("clear");
  del_curterm(cur_term);
  if (!fullScreen) {
    throw std::runtime_error("TERM=" + std::string(term) +
                             " cannot place the cursor and clear the screen" + kWhatKorvalNeeds);
  }
}

// Ctrl-S and Ctrl-Q reach the program as keys (which type nothing) rather than stopping and
// starting the terminal's output: a Ctrl-S typed by chance would freeze the screen until
// Ctrl-Q, which looks like a hang. Set on the terminal whose mode curses keeps, and made part
// of curses' program mode; endwin gives back the user's own setting with the rest of the
// mode curses saved at the start.
void FlowControlOff() {
  termios mode{};
  if (tcgetattr(STDOUT_FILENO, &mode) != 0) return;
  mode.c_iflag &= ~static_cast<tcflag_t>(IXON);
  if (tcsetattr(STDOUT_FILENO, TCSANOW, &mode) == 0) def_prog_mode();
}

// Whether the locale's character set can write `c`: every character in a UTF-8 locale,
// plain ASCII in the C locale.
bool LocaleShows(char32_t c) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(c), &state) != static_cast<size_t>(-1);
}

const cchar_t* LineDrawing(LineGlyph line) {
  switch (line) {
    case LineGlyph::kNone:
      return nullptr;
    case LineGlyph::kUpperLeft:
      return WACS_ULCORNER;
    case LineGlyph::kUpperRight:
      return WACS_URCORNER;
    case LineGlyph::kLowerLeft:
      return WACS_LLCORNER;
    case LineGlyph::kLowerRight:
      return WACS_LRCORNER;
    case LineGlyph::kHorizontal:
      return WACS_HLINE;
    case LineGlyph::kVertical:
      return WACS_VLINE;
    case LineGlyph::kTeeLeft:
      return WACS_LTEE;
    case LineGlyph::kTeeRight:
      return WACS_RTEE;
    case LineGlyph::kTeeDown:
      return WACS_TTEE;
    case LineGlyph::kTeeUp:
      return WACS_BTEE;
    case LineGlyph::kCross:
      return WACS_PLUS;
    case LineGlyph::kBlock:
      return WACS_BLOCK;
    case LineGlyph::kBoard:
      return WACS_BOARD;
    case LineGlyph::kCheckerBoard:
      return WACS_CKBOARD;
    case LineGlyph::kDegree:
      return WACS_DEGREE;
    case LineGlyph::kPlusMinus:
      return WACS_PLMINUS;
    case LineGlyph::kBullet:
      return WACS_BULLET;
    case LineGlyph::kDiamond:
      return WACS_DIAMOND;
    case LineGlyph::kArrowRight:
      return WACS_RARROW;
    case LineGlyph::kArrowLeft:
      return WACS_LARROW;
    case LineGlyph::kArrowUp:
      return WACS_UARROW;
    case LineGlyph::kArrowDown:
      return WACS_DARROW;
    case LineGlyph::kLessEqual:
      return WACS_LEQUAL;
    case LineGlyph::kGreaterEqual:
      return WACS_GEQUAL;
    case LineGlyph::kPi:
      return WACS_PI;
    case LineGlyph::kSterling:
      return WACS_STERLING;
  }
  return nullptr;
}

// The cell ncurses draws for each console code, worked out once the terminal is set up
// (the line-drawing characters come from its description).
std::array<cchar_t, 256> gCells{};

void BuildCells() {
  for (int code = 0; code < 256; ++code) {
    const Glyph glyph = GlyphFor(static_cast<unsigned char>(code), &LocaleShows);
    cchar_t& cell = gCells[static_cast<size_t>(code)];
    if (glyph.unicode == 0 && glyph.line != LineGlyph::kNone) {
      cell = *LineDrawing(glyph.line);
      continue;
    }
    const wchar_t text[2] = {
        static_cast<wchar_t>(glyph.unicode != 0 ? glyph.unicode : char32_t(glyph.ascii)), 0};
    setcchar(&cell, text, A_NORMAL, 0, nullptr);
  }
}

}  // namespace

CursesTerminal::CursesTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error(std::string(kNotATerminal));
  }
  std::setlocale(LC_ALL, "");
  // The locale is for the terminal's characters only: figures are read and written with a
  // decimal point whatever the user's locale, or "1.4" typed in a decimal-comma locale would
  // be taken as 1.
  std::setlocale(LC_NUMERIC, "C");
  CheckTerminalType();
  InstallSignalHandlers();  // before ncurses starts, so that it leaves them to us
  // Asked before curses takes the terminal, so that the answers never reach the keyboard;
  // keys typed meanwhile, or before the program started, are kept for the first prompts.
  ProbedTerminal probed = ProbeTerminalGraphics(STDIN_FILENO, STDOUT_FILENO);
  for (const Key key : KeysOfVtInput(probed.typedMeanwhile)) typedAhead_.push_back(key);
  // newterm, unlike initscr, returns instead of ending the program when it cannot start.
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    throw std::runtime_error("the terminal cannot be started" + std::string(kWhatKorvalNeeds));
  }
  gActive = true;
  BuildCells();
  std::atexit(&CursesTerminal::Restore);
  cbreak();
  noecho();
  nonl();
  FlowControlOff();
  keypad(stdscr, TRUE);
  BindKeypad();  // after keypad(), which reads the terminal's own keys in first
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
  graphics_ = std::make_unique<TerminalGraphics>(std::move(probed.graphics), STDOUT_FILENO, hooks);
}

CursesTerminal::~CursesTerminal() {
  // A kitty picture still up as the program ends comes down before curses lets go.
  graphics_->TakeDownPictures();
  Restore();
}

void CursesTerminal::Restore() {
  if (!gActive) return;
  gActive = false;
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
    mvaddnstr(0, 0, kTooSmallNotice.data(),
              std::min(COLS, static_cast<int>(kTooSmallNotice.size())));
    refresh();
    return;
  }
  cchar_t row[Screen::kColumns + 1];
  for (int y = 1; y <= Screen::kRows; ++y) {
    for (int x = 1; x <= Screen::kColumns; ++x) {
      row[x - 1] = gCells[static_cast<unsigned char>(shown_->At(x, y))];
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
        if (code >= kFirstKeypadCode && code < kFirstKeypadCode + std::size(kApplicationKeypad)) {
          return KeyOfKeypadFinal(kApplicationKeypad[code - kFirstKeypadCode].final);
        }
        return std::nullopt;
    }
  }
  return KeyOfCharacter(code);  // as every back end types a character
}

std::optional<Key> CursesTerminal::NextKey(int timeoutMs) {
  int waited = 0;
  int readableButEmpty = 0;  // a terminal that reads as ready but gives nothing is gone
  for (;;) {
    ThrowIfSignalled();
    if (!typedAhead_.empty()) {
      const Key key = typedAhead_.front();
      typedAhead_.pop_front();
      return key;
    }
    // Keys that ncurses already holds come next.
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
