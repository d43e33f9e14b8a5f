#include "terminals/pictures/kitty_image.h"

#include <algorithm>

namespace korval::terminals {

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    const std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16 |
                                (left > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0) |
                                (left > 2 ? static_cast<std::uint32_t>(bytes[i + 2]) : 0);
    text += kDigits[(group >> 18) & 63];
    text += kDigits[(group >> 12) & 63];
    text += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    text += left > 2 ? kDigits[group & 63] : '=';
  }
  return text;
}

std::string KittyShowPng(const std::vector<std::uint8_t>& png) {
  const std::string payload = Base64(png);
  std::string escapes;
  for (size_t at = 0; at < payload.size() || at == 0; at += kKittyChunkLength) {
    const size_t length = std::min(kKittyChunkLength, payload.size() - at);
    const bool more = at + length < payload.size();
    // The first chunk says what the picture is: a PNG file (f=100), sent and shown at
    // once (a=T), the cursor left in place (C=1); no chunk wants an answer (q=2).
    escapes += at == 0 ? "\x1b_Ga=T,f=100,C=1,q=2," : "\x1b_Gq=2,";
    escapes += more ? "m=1;" : "m=0;";
    escapes.append(payload, at, length);
    escapes += "\x1b\\";
    if (payload.empty()) break;
  }
  return escapes;
}

}  // namespace korval::terminals
