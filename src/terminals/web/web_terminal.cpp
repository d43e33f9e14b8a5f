#include "terminals/web/web_terminal.h"

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "terminals/vt/vt_keys.h"
#include "terminals/vt/vt_screen_update.h"
#include "terminals/web/web_page.h"

namespace korval::terminals {
namespace {

// The canvas as the browser's ImageData takes it: red, green, blue and alpha a pixel, row
// after row from the top, each palette index in its display-adapter colour.
std::vector<std::uint8_t> Rgba(const graphics::Canvas& canvas) {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(canvas.Pixels().size() * 4);
  for (const std::uint8_t index : canvas.Pixels()) {
    const graphics::Rgb colour = graphics::kPalette[index & 0x0F];
    rgba.insert(rgba.end(), {colour.red, colour.green, colour.blue, 255});
  }
  return rgba;
}

}  // namespace

void WebTerminal::Show(const console::Screen& screen) {
  const std::string update = VtScreenUpdate(shown_.get(), screen);
  if (!shown_) shown_ = std::make_unique<console::Screen>();
  *shown_ = screen;
  if (!update.empty()) korval_web_write(update.data(), static_cast<int>(update.size()));
}

std::optional<console::Key> WebTerminal::NextKey(int timeoutMs) {
  const double start = emscripten_get_now();
  for (;;) {
    if (!typedAhead_.empty()) {
      const console::Key key = typedAhead_.front();
      typedAhead_.pop_front();
      return key;
    }
    int wait = timeoutMs;
    if (timeoutMs > 0) {
      // Input that types nothing (a cursor key) does not start the wait afresh.
      wait = timeoutMs - static_cast<int>(emscripten_get_now() - start);
      if (wait < 0) wait = 0;
    }
    const int length = korval_web_wait_input(wait);
    if (length < 0) return std::nullopt;
    std::string piece(static_cast<size_t>(length), '\0');
    korval_web_take_input(piece.data());
    for (const console::Key key : KeysOfVtInput(piece)) typedAhead_.push_back(key);
  }
}

void WebTerminal::Sleep(int ms) {
  if (ms > 0) korval_web_sleep(ms);
}

graphics::GraphicsStart WebTerminal::Start() {
  return {true, kPictureWidthPx, kPictureHeightPx, {}};
}

void WebTerminal::Show(const graphics::Canvas& canvas) {
  const std::vector<std::uint8_t> rgba = Rgba(canvas);
  korval_web_show_picture(rgba.data(), canvas.Width(), canvas.Height());
  picture_ = true;
}

void WebTerminal::Close() {
  if (!picture_) return;
  picture_ = false;
  korval_web_close_picture();
  // What the text looked like under the picture is not known: the next showing draws all.
  shown_.reset();
}

void WebTerminal::Restore() { korval_web_close_picture(); }

void WebTerminal::ShowEnded() {
  korval_web_close_picture();
  const std::string last = std::string("\x1b[2J\x1b[H\x1b[?25l") + kEndedLine;
  korval_web_write(last.data(), static_cast<int>(last.size()));
  korval_web_ended();
}

}  // namespace korval::terminals
