// The Windows console back end on a real console: run under Wine on a pseudo-terminal
// (run_in_console.sh), where Wine gives the program a console of its own. Keys are put
// into the console's input queue as a keyboard would, and the console's cells are read
// back. The test output goes to a file named on the command line, since standard output
// is the console under test.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "console/cp437.h"
#include "terminals/win32/win32_terminal.h"

namespace korval::terminals {
namespace {

using console::Interrupted;
using console::kBackspace;
using console::kEnter;
using console::Key;
using console::Screen;

HANDLE ActiveBuffer() {
  return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

// Row `row` (from 1) of the active screen buffer, `width` cells from the left.
std::u16string RowOnConsole(int row, int width = Screen::kColumns) {
  const HANDLE buffer = ActiveBuffer();
  std::vector<CHAR_INFO> cells(static_cast<size_t>(width));
  SMALL_RECT region{0, static_cast<SHORT>(row - 1), static_cast<SHORT>(width - 1),
                    static_cast<SHORT>(row - 1)};
  ReadConsoleOutputW(buffer, cells.data(), COORD{static_cast<SHORT>(width), 1}, COORD{0, 0},
                     &region);
  CloseHandle(buffer);
  std::u16string text;
  for (const CHAR_INFO& cell : cells) text += static_cast<char16_t>(cell.Char.UnicodeChar);
  return text;
}

COORD CursorOnConsole() {
  const HANDLE buffer = ActiveBuffer();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(buffer, &info);
  CloseHandle(buffer);
  return info.dwCursorPosition;
}

std::u16string Utf16(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

INPUT_RECORD KeyRecord(bool down, WORD virtualKey, wchar_t c, DWORD modifiers = 0) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.wVirtualKeyCode = virtualKey;
  record.Event.KeyEvent.uChar.UnicodeChar = c;
  record.Event.KeyEvent.dwControlKeyState = modifiers;
  return record;
}

// The events of a key pressed and let go with `modifier` held, as the console reports them.
std::vector<INPUT_RECORD> Chord(WORD modifierKey, DWORD modifier, WORD virtualKey, wchar_t c) {
  return {KeyRecord(true, modifierKey, 0, modifier), KeyRecord(true, virtualKey, c, modifier),
          KeyRecord(false, virtualKey, c, modifier), KeyRecord(false, modifierKey, 0)};
}

void Press(const std::vector<INPUT_RECORD>& records) {
  DWORD written = 0;
  ASSERT_TRUE(WriteConsoleInputW(GetStdHandle(STD_INPUT_HANDLE), records.data(),
                                 static_cast<DWORD>(records.size()), &written));
  ASSERT_EQ(written, records.size());
}

// Makes the visible window of the active buffer `columns` x `rows` and tells the program,
// as the console does when the user resizes its window.
void ResizeWindow(SHORT columns, SHORT rows) {
  const HANDLE buffer = ActiveBuffer();
  SMALL_RECT window{0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
  ASSERT_TRUE(SetConsoleWindowInfo(buffer, TRUE, &window));
  CloseHandle(buffer);
  INPUT_RECORD record{};
  record.EventType = WINDOW_BUFFER_SIZE_EVENT;
  record.Event.WindowBufferSizeEvent.dwSize = COORD{columns, rows};
  Press({record});
}

TEST(Win32TerminalInConsole, ShowsTheConsoleCharacterSetAndTheCursor) {
  Win32Terminal terminal;
  Screen screen;
  screen.Write(std::string{console::kFrameTopLeft, console::kFrameHorizontal,
                           console::kFrameTopRight, ' ', console::kFrameVertical, ' ',
                           console::kDegreeSign, 'C', ' ', console::kTriangleRight});
  screen.GotoXY(7, 3);
  terminal.Show(screen);
  EXPECT_EQ(RowOnConsole(1, 10), u"╔═╗ ║ °C ►");
  const COORD cursor = CursorOnConsole();
  EXPECT_EQ(cursor.X, 6);
  EXPECT_EQ(cursor.Y, 2);
}

TEST(Win32TerminalInConsole, ARefreshWritesOnlyTheCellsThatChanged) {
  Win32Terminal terminal;
  Screen screen;
  screen.Write("menu");
  terminal.Show(screen);
  // A cell the program did not change is marked behind its back: a refresh that wrote
  // the whole row would overwrite the mark.
  const HANDLE buffer = ActiveBuffer();
  DWORD written = 0;
  WriteConsoleOutputCharacterW(buffer, L"#", 1, COORD{60, 0}, &written);
  CloseHandle(buffer);
  screen.GotoXY(1, 1);
  screen.Write("MENU");
  terminal.Show(screen);
  const std::u16string row = RowOnConsole(1);
  EXPECT_EQ(row.substr(0, 4), u"MENU");
  EXPECT_EQ(row[60], u'#');
}

TEST(Win32TerminalInConsole, KeysArriveInOrderAndAWaitEndsOnTime) {
  Win32Terminal terminal;
  Press({KeyRecord(true, 'A', L'a'), KeyRecord(false, 'A', L'a'), KeyRecord(true, VK_LEFT, 0),
         KeyRecord(true, VK_BACK, L'\b'), KeyRecord(true, VK_RETURN, L'\r')});
  std::vector<Key> keys;
  for (int i = 0; i < 3; ++i) keys.push_back(terminal.NextKey(1000).value_or(-1));
  EXPECT_EQ(keys, (std::vector<Key>{'a', kBackspace, kEnter}));
  const ULONGLONG start = GetTickCount64();
  EXPECT_EQ(terminal.NextKey(150), std::nullopt);
  const ULONGLONG waited = GetTickCount64() - start;
  EXPECT_GE(waited, 140u);
  EXPECT_LT(waited, 1000u);
  EXPECT_EQ(terminal.NextKey(0), std::nullopt);
}

// A depth of 30 typed with a stray Tab, Shift+Tab, Ctrl and a letter or Ctrl+Space between
// its digits: each brings the console a tab, a control code or a blank, and a blank would
// end the number at 3 m. Only the digits and Enter type.
TEST(Win32TerminalInConsole, TabShiftTabAndCtrlKeysTypeNothingInsideANumber) {
  Win32Terminal terminal;
  std::vector<INPUT_RECORD> records = {KeyRecord(true, '3', L'3'), KeyRecord(false, '3', L'3'),
                                       KeyRecord(true, VK_TAB, L'\t'),
                                       KeyRecord(false, VK_TAB, L'\t')};
  for (const std::vector<INPUT_RECORD>& chord :
       {Chord(VK_SHIFT, SHIFT_PRESSED, VK_TAB, L'\t'), Chord(VK_CONTROL, LEFT_CTRL_PRESSED, 'E', 5),
        Chord(VK_CONTROL, LEFT_CTRL_PRESSED, VK_SPACE, L' ')}) {
    records.insert(records.end(), chord.begin(), chord.end());
  }
  for (const INPUT_RECORD& last : {KeyRecord(true, '0', L'0'), KeyRecord(false, '0', L'0'),
                                   KeyRecord(true, VK_RETURN, L'\r')}) {
    records.push_back(last);
  }
  Press(records);
  std::vector<Key> keys;
  while (const std::optional<Key> key = terminal.NextKey(300)) keys.push_back(*key);
  EXPECT_EQ(keys, (std::vector<Key>{'3', '0', kEnter}));
}

TEST(Win32TerminalInConsole, ATooSmallWindowShowsTheNoticeUntilItIsBigEnoughAgain) {
  Win32Terminal terminal;
  Screen screen;
  screen.Write("WELCOME");
  terminal.Show(screen);
  ResizeWindow(60, 20);
  EXPECT_EQ(terminal.NextKey(0), std::nullopt);
  EXPECT_EQ(RowOnConsole(1, 60),
            Utf16("Please make this window at least 80 x 25 characters.        "));
  ResizeWindow(80, 25);
  EXPECT_EQ(terminal.NextKey(0), std::nullopt);
  EXPECT_EQ(RowOnConsole(1), Utf16(screen.Row(1)));
}

std::wstring ConsoleTitle() {
  wchar_t title[256] = {};
  GetConsoleTitleW(title, 256);
  return title;
}

// The user's title and modes, QuickEdit among them, back after the program; while it runs
// the title is KORVAL and QuickEdit is off (a click would stop the program).
TEST(Win32TerminalInConsole, TheUsersScreenBufferModesAndTitleComeBack) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD modeBefore = 0;
  ASSERT_TRUE(GetConsoleMode(input, &modeBefore));
  ASSERT_TRUE(SetConsoleMode(input, modeBefore | ENABLE_EXTENDED_FLAGS | ENABLE_QUICK_EDIT_MODE));
  ASSERT_TRUE(GetConsoleMode(input, &modeBefore));
  ASSERT_NE(modeBefore & ENABLE_QUICK_EDIT_MODE, 0u);
  ASSERT_TRUE(SetConsoleTitleW(L"Command Prompt - korval"));
  DWORD written = 0;
  const HANDLE user = ActiveBuffer();
  WriteConsoleOutputCharacterW(user, L"user", 4, COORD{0, 5}, &written);
  SetConsoleCursorPosition(user, COORD{4, 5});
  CloseHandle(user);
  {
    Win32Terminal terminal;
    Screen screen;
    screen.Write("program");
    terminal.Show(screen);
    DWORD mode = 0;
    GetConsoleMode(input, &mode);
    EXPECT_EQ(mode & (ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_QUICK_EDIT_MODE), 0u);
    EXPECT_EQ(RowOnConsole(6, 4), u"    ");
    EXPECT_EQ(ConsoleTitle(), L"KORVAL");
  }
  DWORD modeAfter = 0;
  GetConsoleMode(input, &modeAfter);
  EXPECT_EQ(modeAfter, modeBefore);
  EXPECT_EQ(ConsoleTitle(), L"Command Prompt - korval");
  EXPECT_EQ(RowOnConsole(6, 4), u"user");
  const COORD cursor = CursorOnConsole();
  EXPECT_EQ(cursor.X, 4);
  EXPECT_EQ(cursor.Y, 5);
}

// Wine's console on a terminal has a window that is never shown, and the terminal stays
// after the program: a last message there is left without a wait for a key. (A window of
// its own that Windows shows, as a double click makes, is not to be had under Wine without
// a display; the decision itself is tested without a console.)
TEST(Win32TerminalInConsole, NoWaitForAKeyWhereNoWindowIsShown) {
  // The first look at a window starts Wine's window system, which on a busy machine with a
  // new Wine prefix takes seconds: done before the clock starts, and a wait for a key, which
  // never ends by itself, told from a slow answer by a bound well above it.
  IsWindowVisible(GetConsoleWindow());
  std::atomic<bool> returned{false};
  std::thread end([&] {
    Win32Terminal::KeepOwnWindowForAKey(true);
    returned = true;
  });
  const ULONGLONG start = GetTickCount64();
  while (!returned && GetTickCount64() - start < 20000) Sleep(10);
  EXPECT_TRUE(returned) << "waited for a key";
  if (!returned) Press({KeyRecord(true, VK_RETURN, L'\r')});
  end.join();
}

// What this program does when started with it: take the console over, show a screen, and
// throw what nothing catches.
constexpr const char* kEndByAnException = "--end-by-an-exception";

int EndByAnException() {
  std::optional<Win32Terminal> terminal;
  try {
    terminal.emplace();
  } catch (const std::exception&) {
    return 2;  // never had the console: nothing to show
  }
  Screen screen;
  screen.Write("child");
  terminal->Show(screen);
  throw std::runtime_error("nothing catches this");
}

TEST(Win32TerminalInConsole, AnExceptionThatNothingCatchesGivesTheConsoleBack) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD modeBefore = 0;
  ASSERT_TRUE(GetConsoleMode(input, &modeBefore));
  DWORD written = 0;
  const HANDLE user = ActiveBuffer();
  WriteConsoleOutputCharacterW(user, L"mine", 4, COORD{0, 7}, &written);
  CloseHandle(user);

  wchar_t self[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  std::wstring command =
      L"\"" + std::wstring(self) + L"\" " +
      std::wstring(kEndByAnException, kEndByAnException + std::strlen(kEndByAnException));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &child));
  ASSERT_EQ(WaitForSingleObject(child.hProcess, 10000), WAIT_OBJECT_0);
  DWORD status = 0;
  GetExitCodeProcess(child.hProcess, &status);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);

  EXPECT_EQ(status, 3u);  // abort(), after the console came back; 2 would be no console
  DWORD modeAfter = 0;
  GetConsoleMode(input, &modeAfter);
  EXPECT_EQ(modeAfter, modeBefore);
  EXPECT_EQ(RowOnConsole(8, 4), u"mine");
}

TEST(Win32TerminalInConsole, RedirectedInputOrOutputIsRefused) {
  const HANDLE file =
      CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  for (const DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE}) {
    const HANDLE saved = GetStdHandle(which);
    SetStdHandle(which, file);
    try {
      Win32Terminal terminal;
      ADD_FAILURE() << "started without a console";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "standard input and output must be a terminal");
    }
    SetStdHandle(which, saved);
  }
  CloseHandle(file);
}

// Ctrl-C ends a wait for a key with the signal the POSIX build would report, and the
// interruption holds for every later wait of the run, as a signal does on POSIX. (Wine
// refuses to generate Ctrl-Break, so that one is left to a real Windows.)
TEST(Win32TerminalInConsole, CtrlCInterruptsAWaitForAKeyAsSigint) {
  Win32Terminal terminal;
  ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
  int signal = 0;
  try {
    terminal.NextKey(5000);
  } catch (const Interrupted& interrupted) {
    signal = interrupted.Signal();
  }
  EXPECT_EQ(signal, 2);
  const ULONGLONG start = GetTickCount64();
  EXPECT_THROW(terminal.Sleep(5000), Interrupted);
  EXPECT_LT(GetTickCount64() - start, 1000u);
}

// Writes the progress and every failure to the results file.
class FilePrinter : public ::testing::EmptyTestEventListener {
 public:
  explicit FilePrinter(std::FILE* out) : out_(out) {}
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed()) return;
    std::fprintf(out_, "%s:%d: Failure\n%s\n", result.file_name() ? result.file_name() : "?",
                 result.line_number(), result.message());
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    std::fprintf(out_, "[ %s ] %s.%s\n", info.result()->Passed() ? "    OK" : "FAILED",
                 info.test_suite_name(), info.name());
    std::fflush(out_);
  }
  void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
    std::fprintf(out_, "%d passed, %d failed\n", unit.successful_test_count(),
                 unit.failed_test_count());
    std::fflush(out_);
  }

 private:
  std::FILE* out_;
};

}  // namespace
}  // namespace korval::terminals

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == korval::terminals::kEndByAnException) {
    return korval::terminals::EndByAnException();
  }
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s RESULTS-FILE\n", argv[0]);
    return 2;
  }
  std::FILE* results = std::fopen(argv[1], "w");
  if (results == nullptr) return 2;
  ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new korval::terminals::FilePrinter(results));
  return RUN_ALL_TESTS();
}
