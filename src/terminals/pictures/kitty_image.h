// The kitty graphics protocol's form of a picture: the PNG file, in base64, sent in
// chunks of at most 4096 characters, each in its own ESC _ G ... ESC \ escape.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korval::terminals {

// The most base64 characters one escape carries; a multiple of 4, as the protocol asks.
inline constexpr size_t kKittyChunkLength = 4096;

std::string Base64(const std::vector<std::uint8_t>& bytes);

// The escapes that show `png` at the cursor, the cursor left where it is, with no
// answer from the terminal.
std::string KittyShowPng(const std::vector<std::uint8_t>& png);

// The escape that takes every picture of ours away.
inline constexpr std::string_view kKittyDeleteAll = "\x1b_Ga=d,d=A,q=2\x1b\\";

}  // namespace korval::terminals
