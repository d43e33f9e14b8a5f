// Reads a paletted PNG file back into palette colours, so tests can look at the pixels
// a terminal or a reader of the docs would see.
#pragma once

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "graphics/canvas.h"

namespace korval::testing {

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<graphics::Rgb> pixels;  // row after row from the top
  graphics::Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline DecodedPng DecodePng(const std::vector<std::uint8_t>& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
    throw std::runtime_error(image.message);
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  DecodedPng decoded;
  decoded.width = static_cast<int>(image.width);
  decoded.height = static_cast<int>(image.height);
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
    decoded.pixels.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});
  }
  return decoded;
}

}  // namespace korval::testing
