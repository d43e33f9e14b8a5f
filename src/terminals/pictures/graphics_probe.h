// Finding out at start whether the terminal can show pictures, by asking it: the kitty
// graphics query, the window's size in pixels and in rows, and the device attributes, whose
// attribute 4 says that it draws sixel graphics. Every terminal answers the device
// attributes, and answers in order, so that answer closes the exchange; a terminal that
// says nothing within the time-out shows text only.
#pragma once

#include <string>
#include <string_view>

namespace korval::terminals {

// What the terminal said.
struct ProbeAnswers {
  bool deviceAttributes = false;  // it answered the device-attributes query
  bool sixel = false;
  bool kitty = false;
  int windowWidthPx = 0;  // 0: not reported
  int windowHeightPx = 0;
  int windowRows = 0;  // text rows; 0: not reported
  // Everything else that came, in order: keys typed before the program's first screen,
  // which are the user's and must still be read as keys.
  std::string typedMeanwhile;
};

// The queries, in the order they are sent.
extern const std::string_view kProbeQueries;

// The answers found in `bytes`, all that the terminal sent so far, and the bytes between
// and around them (keys typed meanwhile). A graphics answer cut short at the end is
// dropped; a control sequence cut short stays with the keys, among which it types nothing.
ProbeAnswers ParseProbeAnswers(std::string_view bytes);

// The way to the terminal while it is asked.
class ProbeChannel {
 public:
  virtual ~ProbeChannel() = default;
  virtual void Send(std::string_view bytes) = 0;
  // What arrives within `timeoutMs` milliseconds; empty when nothing did.
  virtual std::string Receive(int timeoutMs) = 0;
};

// Sends the queries and collects the answers until the device attributes have come or
// `timeoutMs` milliseconds have passed.
ProbeAnswers ProbeTerminal(ProbeChannel& channel, int timeoutMs);

enum class PictureProtocol { kNone, kSixel, kKitty };

// The protocol and picture size for what the terminal said, or why there are none.
struct GraphicsChoice {
  PictureProtocol protocol = PictureProtocol::kNone;
  int widthPx = 0;
  int heightPx = 0;
  std::string error;  // when the protocol is kNone
};

// The kitty protocol when offered (its pictures are placed and taken away exactly), else
// sixel. The picture is 640 x 480, or the largest of 640 x 480, 800 x 600 and 1024 x 768
// that fits the window when the terminal reports its size in pixels. A picture fits
// with one text row to spare below it: the cursor goes there after a sixel picture, and
// on the last row the terminal would scroll the picture's top away.
GraphicsChoice ChooseGraphics(const ProbeAnswers& answers);

}  // namespace korval::terminals
