#include "terminals/pictures/terminal_graphics.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include "terminals/pictures/kitty_image.h"
#include "terminals/pictures/picture_encoding.h"

namespace korval::terminals {
namespace {

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // the terminal is gone; the keyboard will say so
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// The terminal without line editing and echo for as long as it is asked, so that its
// answers come at once and do not show; signals still reach the program.
class RawExchange : public ProbeChannel {
 public:
  RawExchange(int inFd, int outFd) : inFd_(inFd), outFd_(outFd) {
    raw_ = tcgetattr(inFd_, &saved_) == 0;
    if (!raw_) return;
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    raw_ = tcsetattr(inFd_, TCSANOW, &raw) == 0;
  }
  ~RawExchange() override {
    if (raw_) tcsetattr(inFd_, TCSANOW, &saved_);
  }
  RawExchange(const RawExchange&) = delete;
  RawExchange& operator=(const RawExchange&) = delete;

  bool Raw() const { return raw_; }

  void Send(std::string_view bytes) override { WriteAll(outFd_, bytes); }

  std::string Receive(int timeoutMs) override {
    pollfd input{inFd_, POLLIN, 0};
    const int ready = poll(&input, 1, timeoutMs);
    if (ready <= 0 || (input.revents & POLLIN) == 0) return {};
    char buffer[256];
    const ssize_t got = read(inFd_, buffer, sizeof buffer);
    if (got <= 0) return {};
    return std::string(buffer, static_cast<size_t>(got));
  }

  // Drops what is still on its way in: an answer that came too late must not be read
  // as keys.
  void DropLateAnswers() {
    if (raw_) tcflush(inFd_, TCIFLUSH);
  }

 private:
  int inFd_;
  int outFd_;
  termios saved_{};
  bool raw_ = false;
};

}  // namespace

ProbedTerminal ProbeTerminalGraphics(int inFd, int outFd, int timeoutMs) {
  ProbeAnswers answers;
  {
    RawExchange exchange(inFd, outFd);
    if (!exchange.Raw()) {
      ProbedTerminal none;
      none.graphics.error = "the terminal cannot be asked about pictures";
      return none;
    }
    answers = ProbeTerminal(exchange, timeoutMs);
    if (!answers.deviceAttributes) exchange.DropLateAnswers();
  }
  winsize size{};
  if (ioctl(outFd, TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 && size.ws_ypixel > 0 &&
      size.ws_row > 0) {
    answers.windowWidthPx = size.ws_xpixel;
    answers.windowHeightPx = size.ws_ypixel;
    answers.windowRows = size.ws_row;
  }
  return {ChooseGraphics(answers), std::move(answers.typedMeanwhile)};
}

TerminalGraphics::TerminalGraphics(GraphicsChoice choice, int outFd, TextHooks hooks)
    : choice_(std::move(choice)), outFd_(outFd), hooks_(std::move(hooks)) {}

graphics::GraphicsStart TerminalGraphics::Start() {
  if (choice_.protocol == PictureProtocol::kNone) return {false, 0, 0, choice_.error};
  return {true, choice_.widthPx, choice_.heightPx, {}};
}

void TerminalGraphics::Show(const graphics::Canvas& canvas) {
  if (choice_.protocol == PictureProtocol::kNone) return;
  std::string picture;
  try {
    picture = choice_.protocol == PictureProtocol::kKitty ? KittyShowPng(EncodePng(canvas))
                                                          : EncodeSixel(canvas);
  } catch (const std::exception&) {
    return;  // the welcome page stays blank; the wait after it is all that matters then
  }
  if (hooks_.blankForPicture) hooks_.blankForPicture();
  // The picture goes at the top left, and the cursor back there after it, where curses
  // believes it to be.
  WriteAll(outFd_, "\x1b[H" + picture + "\x1b[H");
  showing_ = true;
  if (choice_.protocol == PictureProtocol::kKitty) kittyPictureUp_ = true;
}

void TerminalGraphics::Close() {
  if (!showing_) return;
  showing_ = false;
  TakeDownPictures();
  if (hooks_.redrawAfterPicture) hooks_.redrawAfterPicture();
}

void TerminalGraphics::TakeDownPictures() {
  if (!kittyPictureUp_) return;
  WriteAll(outFd_, kKittyDeleteAll);
  kittyPictureUp_ = false;
}

}  // namespace korval::terminals
