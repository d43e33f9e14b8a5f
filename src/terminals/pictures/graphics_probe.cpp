#include "terminals/pictures/graphics_probe.h"

#include <charconv>
#include <chrono>
#include <vector>

namespace korval::terminals {
namespace {

// A terminal that speaks the kitty protocol answers our query with its id and "OK".
constexpr std::string_view kKittyOk = "i=31;OK";

// The numbers of a parameter list such as "62;4;22"; empty parameters are skipped.
std::vector<int> Parameters(std::string_view list) {
  std::vector<int> numbers;
  while (!list.empty()) {
    const size_t end = list.find(';');
    const std::string_view item = list.substr(0, end);
    int value = 0;
    const auto [last, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (!item.empty() && error == std::errc() && last == item.data() + item.size()) {
      numbers.push_back(value);
    }
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return numbers;
}

bool IsParameterByte(char c) { return (c >= '0' && c <= '9') || c == ';'; }

// The length of the answer at the start of `rest`, whose meaning goes to `answers`; 0 when
// none starts there.
size_t AnswerLength(std::string_view rest, ProbeAnswers& answers) {
  if (rest.starts_with("\x1b_G")) {
    // A graphics answer: ESC _ G keys ; message ESC backslash.
    // One cut short by the time-out is no key either: its letters must not be typed.
    const size_t end = rest.find("\x1b\\");
    if (end == std::string_view::npos) return rest.size();
    if (rest.substr(3, end - 3) == kKittyOk) answers.kitty = true;
    return end + 2;
  }
  if (!rest.starts_with("\x1b[")) return 0;
  // A control sequence answer: ESC [ (?) parameters final byte.
  const bool privateMark = rest.size() > 2 && rest[2] == '?';
  const size_t first = privateMark ? 3 : 2;
  size_t end = first;
  while (end < rest.size() && IsParameterByte(rest[end])) ++end;
  if (end >= rest.size()) return 0;
  const std::vector<int> numbers = Parameters(rest.substr(first, end - first));
  if (privateMark && rest[end] == 'c') {
    answers.deviceAttributes = true;
    // The first number is the terminal's class; the attributes follow it.
    for (size_t i = 1; i < numbers.size(); ++i) {
      if (numbers[i] == 4) answers.sixel = true;
    }
    return end + 1;
  }
  if (!privateMark && rest[end] == 't' && numbers.size() == 3 && numbers[0] == 4) {
    answers.windowHeightPx = numbers[1];
    answers.windowWidthPx = numbers[2];
    return end + 1;
  }
  if (!privateMark && rest[end] == 't' && numbers.size() == 3 && numbers[0] == 8) {
    answers.windowRows = numbers[1];
    return end + 1;
  }
  return 0;  // a key's sequence (a cursor key), kept with the typed keys
}

}  // namespace

const std::string_view kProbeQueries =
    // kitty: check, without showing it, a one-pixel picture under our id 31
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"
    // the window's text area in pixels, and in rows and columns
    "\x1b[14t"
    "\x1b[18t"
    // the device attributes, last
    "\x1b[c";

ProbeAnswers ParseProbeAnswers(std::string_view bytes) {
  ProbeAnswers answers;
  size_t at = 0;
  while (at < bytes.size()) {
    const std::string_view rest = bytes.substr(at);
    const size_t length = AnswerLength(rest, answers);
    if (length == 0) {
      answers.typedMeanwhile += rest[0];
      ++at;
    } else {
      at += length;
    }
  }
  return answers;
}

ProbeAnswers ProbeTerminal(ProbeChannel& channel, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  channel.Send(kProbeQueries);
  std::string received;
  ProbeAnswers answers;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    const std::string bytes = channel.Receive(static_cast<int>(left));
    if (bytes.empty()) break;
    received += bytes;
    answers = ParseProbeAnswers(received);
    if (answers.deviceAttributes) break;
  }
  return answers;
}

GraphicsChoice ChooseGraphics(const ProbeAnswers& answers) {
  GraphicsChoice choice;
  if (answers.kitty) {
    choice.protocol = PictureProtocol::kKitty;
  } else if (answers.sixel) {
    choice.protocol = PictureProtocol::kSixel;
  } else {
    choice.error = answers.deviceAttributes
                       ? "the terminal cannot show sixel or kitty pictures"
                       : "the terminal did not answer when asked about pictures";
    return choice;
  }
  struct Mode {
    int widthPx;
    int heightPx;
  };
  constexpr Mode kModes[] = {{1024, 768}, {800, 600}, {640, 480}};
  choice.widthPx = 640;
  choice.heightPx = 480;
  if (answers.windowWidthPx > 0 && answers.windowHeightPx > 0) {
    const int rowPx = answers.windowRows > 0 ? answers.windowHeightPx / answers.windowRows : 0;
    for (const Mode& mode : kModes) {
      if (mode.widthPx <= answers.windowWidthPx &&
          mode.heightPx + rowPx <= answers.windowHeightPx) {
        choice.widthPx = mode.widthPx;
        choice.heightPx = mode.heightPx;
        break;
      }
    }
  }
  return choice;
}

}  // namespace korval::terminals
