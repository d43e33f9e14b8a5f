#include "terminals/win32/win32_terminal.h"

#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>

#include "terminals/terminal_texts.h"
#include "terminals/win32/console_window.h"

namespace korval::terminals {
namespace {

using console::Key;
using console::Screen;

static_assert(sizeof(WCHAR) == sizeof(char16_t), "a console cell holds one UTF-16 unit");
static_assert(win32::kAltHeld == (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED) &&
                  win32::kCtrlHeld == (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED),
              "the modifier flags of a console key event");
static_assert(win32::kAltKeyCode == VK_MENU, "the Alt key");

// The signal numbers the POSIX build reports for the same events, so that the exit status
// (128 + signal) is the same: Ctrl-C is SIGINT, a closed window is a hang-up (1), the end of
// the session SIGTERM. Ctrl-Break keeps the number the C runtime gives it.
constexpr int kSignalInterrupt = SIGINT;
constexpr int kSignalBreak = SIGBREAK;
constexpr int kSignalHangUp = 1;
constexpr int kSignalTerminate = SIGTERM;

// How long a closed window or the end of the session waits for the program to give the
// console back; the system ends the process on its own after about 5 s.
constexpr DWORD kCloseWaitMs = 3000;

// The user's console as it was before the program took it over, and the program's buffer.
struct SavedConsole {
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE user = INVALID_HANDLE_VALUE;    // the user's screen buffer, to make active again
  HANDLE screen = INVALID_HANDLE_VALUE;  // the program's own screen buffer
  DWORD inputMode = 0;
  DWORD outputMode = 0;
  UINT inputCodePage = 0;
  UINT outputCodePage = 0;
  CONSOLE_CURSOR_INFO cursorInfo{25, TRUE};
  COORD cursor{0, 0};  // where the user's cursor stood
  WORD attributes = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;  // for blank cells
  // The window's title (a shell's "Command Prompt - korval"); a fixed buffer, since it is put
  // back from the exit hooks too. A longer title comes back cut to it.
  wchar_t title[1024] = {};
};

// The window's title while the program runs, in the taskbar and on the tab.
constexpr const wchar_t* kWindowTitle = L"KORVAL";

SavedConsole gConsole;
std::atomic<bool> gActive{false};
std::atomic<int> gSignal{0};
// Set by the control handler, so that a wait for a key or a pause wakes at once.
HANDLE gInterrupt = nullptr;
// Set once the console is given back, for the control handler of a closing window.
HANDLE gRestored = nullptr;
std::terminate_handler gPreviousTerminate = nullptr;

// The console calls this on a thread of its own.
BOOL WINAPI OnControl(DWORD event) {
  int signal = 0;
  switch (event) {
    case CTRL_C_EVENT:
      signal = kSignalInterrupt;
      break;
    case CTRL_BREAK_EVENT:
      signal = kSignalBreak;
      break;
    case CTRL_CLOSE_EVENT:
      signal = kSignalHangUp;
      break;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      signal = kSignalTerminate;
      break;
    default:
      return FALSE;
  }
  int none = 0;
  gSignal.compare_exchange_strong(none, signal);
  SetEvent(gInterrupt);
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
    // The system ends the process as soon as this returns: the program first leaves by its
    // own way out, which gives the console back.
    WaitForSingleObject(gRestored, kCloseWaitMs);
  }
  return TRUE;
}

void ThrowIfSignalled() {
  if (const int signal = gSignal.load(); signal != 0) throw console::Interrupted(signal);
}

// An exception that nothing catches ends the program through here: the console is given
// back first, as on every other way out.
[[noreturn]] void OnTerminate() {
  Win32Terminal::Restore();
  if (gPreviousTerminate != nullptr) gPreviousTerminate();
  std::abort();
}

win32::KeyEvent KeyEventOf(const KEY_EVENT_RECORD& record) {
  win32::KeyEvent event;
  event.keyDown = record.bKeyDown != FALSE;
  event.repeatCount = record.wRepeatCount;
  event.virtualKeyCode = record.wVirtualKeyCode;
  event.character = static_cast<char16_t>(record.uChar.UnicodeChar);
  event.controlKeyState = record.dwControlKeyState;
  return event;
}

CHAR_INFO Cell(char16_t glyph) {
  CHAR_INFO cell{};
  cell.Char.UnicodeChar = static_cast<WCHAR>(glyph);
  cell.Attributes = gConsole.attributes;
  return cell;
}

COORD At(int column, int row) { return COORD{static_cast<SHORT>(column), static_cast<SHORT>(row)}; }

// Blanks the whole of the program's screen buffer.
void BlankScreenBuffer() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(gConsole.screen, &info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD written = 0;
  FillConsoleOutputCharacterW(gConsole.screen, L' ', cells, At(0, 0), &written);
  FillConsoleOutputAttribute(gConsole.screen, gConsole.attributes, cells, At(0, 0), &written);
}

[[noreturn]] void CannotStart() {
  throw std::runtime_error(
      "the console cannot be started; KORVAL needs a console window of at "
      "least 80 x 25 characters");
}

}  // namespace

Win32Terminal::Win32Terminal() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD inputMode = 0;
  DWORD outputMode = 0;
  if (!GetConsoleMode(input, &inputMode) || !GetConsoleMode(output, &outputMode)) {
    throw std::runtime_error(std::string(kNotATerminal));
  }
  if (gInterrupt == nullptr) gInterrupt = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (gRestored == nullptr) gRestored = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (gInterrupt == nullptr || gRestored == nullptr) CannotStart();
  // The standard output handle may follow whichever buffer is active (it does under Wine),
  // so the user's buffer is held by a handle of its own while it is away.
  const HANDLE user =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (user == INVALID_HANDLE_VALUE) CannotStart();
  const HANDLE screen =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (screen == INVALID_HANDLE_VALUE) {
    CloseHandle(user);
    CannotStart();
  }
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(user, &info)) {
    gConsole.attributes = info.wAttributes;
    gConsole.cursor = info.dwCursorPosition;
    // The program's buffer is as large as the window, so that nothing of it scrolls out of
    // sight.
    SetConsoleScreenBufferSize(screen, At(info.srWindow.Right - info.srWindow.Left + 1,
                                          info.srWindow.Bottom - info.srWindow.Top + 1));
  }
  GetConsoleCursorInfo(user, &gConsole.cursorInfo);
  gConsole.input = input;
  gConsole.user = user;
  gConsole.screen = screen;
  gConsole.inputMode = inputMode;
  gConsole.outputMode = outputMode;
  gConsole.inputCodePage = GetConsoleCP();
  gConsole.outputCodePage = GetConsoleOutputCP();
  // No title (or none that can be read) comes back as none.
  if (GetConsoleTitleW(gConsole.title, static_cast<DWORD>(std::size(gConsole.title))) == 0) {
    gConsole.title[0] = L'\0';
  }
  gSignal = 0;
  ResetEvent(gInterrupt);
  ResetEvent(gRestored);
  gActive = true;
  static bool exitHooks = false;
  if (!exitHooks) {
    exitHooks = true;
    std::atexit(&Win32Terminal::Restore);
    gPreviousTerminate = std::set_terminate(&OnTerminate);
  }
  if (!SetConsoleCtrlHandler(OnControl, TRUE)) {
    Restore();
    CannotStart();
  }
  // Keys one at a time without echo, Ctrl-C as a control event, window size changes as
  // events. QuickEdit off: with it, a click in the window starts a selection that stops the
  // program until the next key, and that key only ends the selection.
  SetConsoleMode(input, ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS);
  SetConsoleTitleW(kWindowTitle);
  BlankScreenBuffer();
  const CONSOLE_CURSOR_INFO cursor{25, TRUE};
  SetConsoleCursorInfo(screen, &cursor);
  if (!SetConsoleActiveScreenBuffer(screen)) {
    Restore();
    CannotStart();
  }
}

Win32Terminal::~Win32Terminal() { Restore(); }

void Win32Terminal::Restore() {
  if (!gActive.exchange(false)) return;
  // A console that mirrors its active buffer to a terminal (Wine's) draws neither the user's
  // buffer nor its cursor again when it becomes active: the program's screen is blanked so as
  // to leave nothing behind there, and the cursor is put back.
  BlankScreenBuffer();
  SetConsoleActiveScreenBuffer(gConsole.user);
  SetConsoleCursorPosition(gConsole.user, gConsole.cursor);
  SetConsoleCursorInfo(gConsole.user, &gConsole.cursorInfo);
  SetConsoleMode(gConsole.user, gConsole.outputMode);
  // The console reports QuickEdit and the insert mode together with ENABLE_EXTENDED_FLAGS,
  // so the mode read at the start sets them back as the user had them.
  SetConsoleMode(gConsole.input, gConsole.inputMode);
  SetConsoleTitleW(gConsole.title);
  // The program reads and writes the console only through its wide-character calls and
  // never sets a code page; the user's are put back all the same, as part of the console
  // the shell gets back.
  SetConsoleCP(gConsole.inputCodePage);
  SetConsoleOutputCP(gConsole.outputCodePage);
  CloseHandle(gConsole.screen);
  CloseHandle(gConsole.user);
  gConsole.screen = INVALID_HANDLE_VALUE;
  gConsole.user = INVALID_HANDLE_VALUE;
  SetConsoleCtrlHandler(OnControl, FALSE);
  SetEvent(gRestored);
}

void Win32Terminal::KeepOwnWindowForAKey(bool messageLeft) {
  DWORD processes[2];
  DWORD mode = 0;
  const HWND window = GetConsoleWindow();
  const win32::ConsoleAtTheEnd end{
      .processes = GetConsoleProcessList(processes, 2),
      .windowShown = window != nullptr && IsWindowVisible(window),
      .messageLeft = messageLeft,
      .outputOnConsole = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) &&
                         GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode)};
  if (!win32::WaitsForAKeyBeforeClosing(end)) return;
  // The console itself, whatever standard input and output were made into.
  const HANDLE input =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  const HANDLE output =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (input != INVALID_HANDLE_VALUE && output != INVALID_HANDLE_VALUE) {
    std::fflush(stdout);
    std::fflush(stderr);
    const std::wstring notice =
        L"\r\n" + std::wstring(win32::kPressAnyKey.begin(), win32::kPressAnyKey.end());
    DWORD written = 0;
    WriteConsoleW(output, notice.data(), static_cast<DWORD>(notice.size()), &written, nullptr);
    // Keys typed before the notice do not answer it.
    FlushConsoleInputBuffer(input);
    for (;;) {
      INPUT_RECORD record;
      DWORD count = 0;
      if (!ReadConsoleInputW(input, &record, 1, &count)) break;  // the window is gone
      if (count == 1 && record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
          !win32::IsModifierKey(record.Event.KeyEvent.wVirtualKeyCode)) {
        break;
      }
    }
  }
  if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
  if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
}

void Win32Terminal::Show(const Screen& screen) {
  if (!shown_) shown_ = std::make_unique<Screen>();
  *shown_ = screen;
  Draw();
}

void Win32Terminal::Draw() {
  if (!shown_ || !gActive) return;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(gConsole.screen, &info)) return;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  const win32::Refresh refresh = image_.Bring(*shown_, columns, rows);
  if (refresh.tooSmall) {
    BlankScreenBuffer();
    DWORD written = 0;
    WriteConsoleOutputCharacterW(gConsole.screen,
                                 reinterpret_cast<const WCHAR*>(refresh.notice.data()),
                                 static_cast<DWORD>(refresh.notice.size()),
                                 At(info.srWindow.Left, info.srWindow.Top), &written);
    SetConsoleCursorPosition(gConsole.screen,
                             At(info.srWindow.Left + static_cast<int>(written), info.srWindow.Top));
    return;
  }
  CHAR_INFO cells[Screen::kColumns];
  for (const win32::CellRun& run : refresh.runs) {
    for (int col = run.first; col <= run.last; ++col) {
      cells[col - run.first] = Cell(win32::GlyphOf(shown_->At(col, run.row)));
    }
    const SHORT row = static_cast<SHORT>(run.row - 1);
    SMALL_RECT region{static_cast<SHORT>(run.first - 1), row, static_cast<SHORT>(run.last - 1),
                      row};
    WriteConsoleOutputW(gConsole.screen, cells, At(run.last - run.first + 1, 1), At(0, 0), &region);
  }
  SetConsoleCursorPosition(gConsole.screen,
                           At(shown_->CursorColumn() - 1, shown_->CursorRow() - 1));
}

void Win32Terminal::ReadEvents() {
  DWORD pending = 0;
  if (!GetNumberOfConsoleInputEvents(gConsole.input, &pending)) throw console::InputEnded();
  if (pending == 0) {
    // Signalled with nothing to read (seen under Wine while events are on their way): a read
    // now would block past the time-out and past Ctrl-C.
    WaitForSingleObject(gInterrupt, 10);
    return;
  }
  INPUT_RECORD records[64];
  DWORD count = 0;
  if (!ReadConsoleInputW(gConsole.input, records, 64, &count)) throw console::InputEnded();
  for (DWORD i = 0; i < count; ++i) {
    const INPUT_RECORD& record = records[i];
    if (record.EventType == KEY_EVENT) {
      win32::AppendKeys(KeyEventOf(record.Event.KeyEvent), typeAhead_);
    } else if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
      // A resized buffer may have moved or cut what it held.
      image_.Forget();
      Draw();
    }
  }
}

std::optional<Key> Win32Terminal::NextKey(int timeoutMs) {
  const ULONGLONG start = GetTickCount64();
  bool looked = false;  // the console was looked at once: a time-out of 0 still reads
  for (;;) {
    ThrowIfSignalled();
    if (!typeAhead_.empty()) {
      const Key key = typeAhead_.front();
      typeAhead_.pop_front();
      return key;
    }
    DWORD wait = INFINITE;
    if (timeoutMs >= 0) {
      const ULONGLONG elapsed = GetTickCount64() - start;
      if (elapsed >= static_cast<ULONGLONG>(timeoutMs)) {
        if (looked) return std::nullopt;
        wait = 0;
      } else {
        wait = static_cast<DWORD>(static_cast<ULONGLONG>(timeoutMs) - elapsed);
      }
    }
    looked = true;
    const HANDLE handles[] = {gConsole.input, gInterrupt};
    const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, wait);
    if (woke == WAIT_TIMEOUT) continue;
    if (woke == WAIT_OBJECT_0) {
      ReadEvents();
    } else if (woke != WAIT_OBJECT_0 + 1) {
      throw console::InputEnded();  // the console is gone
    }
  }
}

void Win32Terminal::Sleep(int ms) {
  ThrowIfSignalled();
  if (ms > 0) WaitForSingleObject(gInterrupt, static_cast<DWORD>(ms));
  ThrowIfSignalled();
}

}  // namespace korval::terminals
