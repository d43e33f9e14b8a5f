// The terminal is asked what pictures it shows: its answers are read however they come
// (in pieces, mixed with typed keys, late or never), the right protocol and picture size
// follow from them, and a real terminal device is given back as it was.
#include "terminals/pictures/graphics_probe.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "terminals/pictures/terminal_graphics.h"

namespace korval::terminals {
namespace {

// A terminal that answers with the pieces it is given, one per read, and then is silent.
class ScriptedAnswers : public ProbeChannel {
 public:
  explicit ScriptedAnswers(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
  void Send(std::string_view bytes) override { sent_ += bytes; }
  std::string Receive(int) override {
    if (next_ == pieces_.size()) return {};
    return pieces_[next_++];
  }
  const std::string& Sent() const { return sent_; }
  size_t Unread() const { return pieces_.size() - next_; }

 private:
  std::vector<std::string> pieces_;
  size_t next_ = 0;
  std::string sent_;
};

std::vector<std::string> OneByteAtATime(const std::string& bytes) {
  std::vector<std::string> pieces;
  for (char c : bytes) pieces.emplace_back(1, c);
  return pieces;
}

constexpr const char* kXtermVt340 = "\x1b[?63;1;2;4;6;9;15;16;22;28c";
constexpr const char* kKittyAnswers = "\x1b_Gi=31;OK\x1b\\\x1b[4;620;800t\x1b[8;31;80t\x1b[?62;c";
constexpr const char* kTmux = "\x1b[?1;2c";

TEST(GraphicsProbe, AnswersTellTheProtocolAndTheWindow) {
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    PictureProtocol protocol;
    int widthPx, heightPx;
    const char* error;
  } cases[] = {
      {"sixel: attribute 4", {kXtermVt340}, PictureProtocol::kSixel, 640, 480, ""},
      {"kitty, with its window size", {kKittyAnswers}, PictureProtocol::kKitty, 800, 600, ""},
      {"kitty in pieces", OneByteAtATime(kKittyAnswers), PictureProtocol::kKitty, 800, 600, ""},
      {"a key typed before the answer",
       {"x\x1b[", "?62;4c"},
       PictureProtocol::kSixel,
       640,
       480,
       ""},
      {"neither: a multiplexer's attributes",
       {kTmux},
       PictureProtocol::kNone,
       0,
       0,
       "the terminal cannot show sixel or kitty pictures"},
      {"4 only inside another attribute",
       {"\x1b[?62;14;42c"},
       PictureProtocol::kNone,
       0,
       0,
       "the terminal cannot show sixel or kitty pictures"},
      {"the terminal class 4 is no attribute",
       {"\x1b[?4;1c"},
       PictureProtocol::kNone,
       0,
       0,
       "the terminal cannot show sixel or kitty pictures"},
      {"kitty says no",
       {"\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62c"},
       PictureProtocol::kNone,
       0,
       0,
       "the terminal cannot show sixel or kitty pictures"},
      {"no answer within the time-out",
       {},
       PictureProtocol::kNone,
       0,
       0,
       "the terminal did not answer when asked about pictures"},
      {"half an answer, then silence",
       {"\x1b[?62;4"},
       PictureProtocol::kNone,
       0,
       0,
       "the terminal did not answer when asked about pictures"},
  };
  for (const Case& c : cases) {
    ScriptedAnswers terminal(c.pieces);
    const GraphicsChoice choice = ChooseGraphics(ProbeTerminal(terminal, 250));
    EXPECT_EQ(terminal.Sent(), kProbeQueries) << "case " << c.name;
    EXPECT_EQ(choice.protocol, c.protocol) << "case " << c.name;
    EXPECT_EQ(choice.widthPx, c.widthPx) << "case " << c.name;
    EXPECT_EQ(choice.heightPx, c.heightPx) << "case " << c.name;
    EXPECT_EQ(choice.error, c.error) << "case " << c.name;
  }
}

TEST(GraphicsProbe, TheDeviceAttributesCloseTheExchange) {
  // The device attributes are asked last, so nothing after their answer is waited for.
  ASSERT_TRUE(kProbeQueries.ends_with("\x1b[c"));
  ScriptedAnswers terminal({kXtermVt340, "\x1b[4;600;800t"});
  const ProbeAnswers answers = ProbeTerminal(terminal, 250);
  EXPECT_TRUE(answers.sixel);
  EXPECT_EQ(terminal.Unread(), 1u);
  EXPECT_EQ(answers.windowWidthPx, 0);
}

// Keys typed while the terminal is asked are the user's: they come back in order, with
// the answers taken out from between them.
TEST(GraphicsProbe, KeysTypedMeanwhileAreKept) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    std::string typed;
    bool kitty;
  } cases[] = {
      {"a key typed before the answer", {"x\x1b[", "?62;4c"}, "x", false},
      {"a figure and Enter, and a key in the answer's read",
       {"1.4\r", kKittyAnswers + "5"s},
       "1.4\r5",
       true},
      {"cursor and keypad keys between the answers",
       {"\x1b_Gi=31;OK\x1b\\\x1b[A\x1bOq\x1b[4;620;800t2\x1b[?62;c"},
       "\x1b[A\x1bOq2",
       true},
      {"keys and no answer", {"17\r"}, "17\r", false},
      {"a graphics answer cut short by the time-out types nothing", {"3\x1b_Gi=31;OK"}, "3", false},
      {"an answer cut short stays with the keys", {"9\x1b[?62;4"}, "9\x1b[?62;4", false},
  };
  for (const Case& c : cases) {
    ScriptedAnswers terminal(c.pieces);
    const ProbeAnswers answers = ProbeTerminal(terminal, 250);
    EXPECT_EQ(answers.typedMeanwhile, c.typed) << "case " << c.name;
    EXPECT_EQ(answers.kitty, c.kitty) << "case " << c.name;
  }
}

TEST(GraphicsProbe, TheLargestModeWithARowToSpareUnderIt) {
  struct Case {
    const char* name;
    int windowWidthPx, windowHeightPx, windowRows;
    int widthPx, heightPx;
  } cases[] = {
      {"size not reported", 0, 0, 0, 640, 480},
      {"80 x 25 rows of 10 x 20", 800, 500, 25, 640, 480},
      {"800 x 600 with no row to spare", 800, 600, 30, 640, 480},
      {"800 x 600 and one row more", 800, 620, 31, 800, 600},
      {"rows not known: the pixels alone", 800, 600, 0, 800, 600},
      {"wide enough for 1024 but not high enough", 1200, 700, 35, 800, 600},
      {"room for 1024 x 768", 1280, 1024, 48, 1024, 768},
      {"a window smaller than any mode", 480, 312, 24, 640, 480},
  };
  for (const Case& c : cases) {
    ProbeAnswers answers;
    answers.deviceAttributes = true;
    answers.sixel = true;
    answers.windowWidthPx = c.windowWidthPx;
    answers.windowHeightPx = c.windowHeightPx;
    answers.windowRows = c.windowRows;
    const GraphicsChoice choice = ChooseGraphics(answers);
    EXPECT_EQ(choice.widthPx, c.widthPx) << "case " << c.name;
    EXPECT_EQ(choice.heightPx, c.heightPx) << "case " << c.name;
  }
}

// A real pseudo-terminal: the probe talks to its far end, where a thread plays the
// terminal emulator, answering after `delayMs` or not at all.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    if (openpty(&emulator_, &program_, nullptr, nullptr, nullptr) != 0)
      throw std::runtime_error("openpty");
    tcgetattr(program_, &before_);
  }
  ~PseudoTerminal() {
    if (emulator_thread_.joinable()) emulator_thread_.join();
    close(program_);
    close(emulator_);
  }
  // Types `keys` as the user does before the program asks (the terminal in its normal,
  // line-editing mode), and waits for their echo: then the terminal holds them.
  void TypeBefore(const std::string& keys, const std::string& echo) {
    (void)!write(emulator_, keys.data(), keys.size());
    std::string echoed;
    char buffer[256];
    while (echoed.size() < echo.size()) {
      const ssize_t got = read(emulator_, buffer, sizeof buffer);
      if (got <= 0) break;
      echoed.append(buffer, static_cast<size_t>(got));
    }
    EXPECT_EQ(echoed, echo);
  }
  void AnswerAfter(int delayMs, std::string answer) {
    emulator_thread_ = std::thread([this, delayMs, answer] {
      std::string heard;
      char buffer[256];
      while (heard.find("\x1b[c") == std::string::npos) {
        const ssize_t got = read(emulator_, buffer, sizeof buffer);
        if (got <= 0) return;
        heard.append(buffer, static_cast<size_t>(got));
      }
      heard_ = heard;
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      if (!answer.empty()) (void)!write(emulator_, answer.data(), answer.size());
    });
  }
  int ProgramSide() const { return program_; }
  const termios& Before() const { return before_; }
  std::string Heard() {
    if (emulator_thread_.joinable()) emulator_thread_.join();
    return heard_;
  }

 private:
  int emulator_ = -1;
  int program_ = -1;
  termios before_{};
  std::thread emulator_thread_;
  std::string heard_;
};

TEST(TerminalProbe, ARealTerminalIsAskedInRawModeAndGivenBackAsItWas) {
  struct Case {
    const char* name;
    int delayMs;
    std::string answer;
    PictureProtocol protocol;
  } cases[] = {
      {"answers at once with sixel", 0, kXtermVt340, PictureProtocol::kSixel},
      {"answers kitty", 0, kKittyAnswers, PictureProtocol::kKitty},
      {"says nothing", 0, "", PictureProtocol::kNone},
      {"answers after the time-out", 600, kXtermVt340, PictureProtocol::kNone},
  };
  for (const Case& c : cases) {
    PseudoTerminal pty;
    pty.AnswerAfter(c.delayMs, c.answer);
    const ProbedTerminal probed = ProbeTerminalGraphics(pty.ProgramSide(), pty.ProgramSide(), 250);
    EXPECT_EQ(probed.graphics.protocol, c.protocol) << "case " << c.name;
    EXPECT_EQ(probed.typedMeanwhile, "") << "case " << c.name << ": the answers are no keys";
    EXPECT_EQ(pty.Heard(), kProbeQueries) << "case " << c.name << ": the queries, unechoed";
    termios after{};
    tcgetattr(pty.ProgramSide(), &after);
    EXPECT_EQ(after.c_lflag, pty.Before().c_lflag) << "case " << c.name;
    EXPECT_EQ(after.c_cc[VMIN], pty.Before().c_cc[VMIN]) << "case " << c.name;
  }
}

// Keys typed before the program started wait in the terminal's line: they come back after
// the exchange, with those typed during it, in order.
TEST(TerminalProbe, KeysTypedBeforeItAndDuringItComeBack) {
  PseudoTerminal pty;
  // The line mode echoes the typed CR as CR LF and gives it to the program as LF (ICRNL).
  pty.TypeBefore("1.4\r", "1.4\r\n");
  pty.AnswerAfter(0, std::string("5") + kXtermVt340);
  const ProbedTerminal probed = ProbeTerminalGraphics(pty.ProgramSide(), pty.ProgramSide(), 250);
  EXPECT_EQ(probed.graphics.protocol, PictureProtocol::kSixel);
  EXPECT_EQ(probed.typedMeanwhile, "1.4\n5");
}

TEST(TerminalProbe, WhatIsNoTerminalCannotBeAsked) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const GraphicsChoice choice = ProbeTerminalGraphics(pipeEnds[0], pipeEnds[1], 250).graphics;
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  EXPECT_EQ(choice.protocol, PictureProtocol::kNone);
  EXPECT_EQ(choice.error, "the terminal cannot be asked about pictures");
}

}  // namespace
}  // namespace korval::terminals
