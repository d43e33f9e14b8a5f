// A Canvas in the two forms a terminal takes a picture in: a PNG file (for the kitty
// protocol) and sixel graphics. Both keep the 16 palette colours exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/canvas.h"

namespace korval::terminals {

// The canvas as a paletted PNG file. Throws std::runtime_error if libpng fails.
std::vector<std::uint8_t> EncodePng(const graphics::Canvas& canvas);

// The canvas as one sixel escape (DCS ... ST), 7-bit. Throws std::runtime_error if
// libsixel fails.
std::string EncodeSixel(const graphics::Canvas& canvas);

}  // namespace korval::terminals
