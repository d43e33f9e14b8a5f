/*
 * Turns a canvas of palette indices into PNG or sixel bytes held in memory. Each encoder gives its
 * library a callback that appends every piece of output to a local buffer, returned once encoding
 * succeeds. The shared palette goes along as the colour table, so pixels stay one-byte indices and
 * no colour is matched anew. A library failure surfaces as an exception.
 */
#include "terminals/pictures/picture_encoding.h"

#include <png.h>
#include <sixel.h>

#include <memory>
#include <stdexcept>

namespace korval::terminals {
namespace {

using graphics::Canvas;
using graphics::kPalette;

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

int AppendToString(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<size_t>(size));
  return size;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Canvas& canvas) {
  std::vector<std::uint8_t> file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) throw std::runtime_error("libpng: cannot start a PNG file");
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here with a nonzero value, so this one branch cleans
  // up after a failed allocation and after any later libpng call.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng: cannot write the PNG file");
  }
  png_set_write_fn(png, &file, AppendToVector, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.Width()),
               static_cast<png_uint_32>(canvas.Height()), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[kPalette.size()];
  for (size_t i = 0; i < kPalette.size(); ++i) {
    palette[i] = {kPalette[i].red, kPalette[i].green, kPalette[i].blue};
  }
  png_set_PLTE(png, info, palette, static_cast<int>(kPalette.size()));
  // Writes the header chunks, so the size and palette must be set before it and the rows must
  // follow.
  png_write_info(png, info);
  const std::vector<std::uint8_t>& pixels = canvas.Pixels();
  for (int y = 0; y < canvas.Height(); ++y) {
    // One byte a pixel without padding: at width 640, row 2 starts at byte 1280.
    png_write_row(png, pixels.data() + static_cast<size_t>(y) * canvas.Width());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

std::string EncodeSixel(const Canvas& canvas) {
  std::string escape;
  sixel_output_t* output = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, AppendToString, &escape, nullptr))) {
    throw std::runtime_error("libsixel: cannot start the output");
  }
  // Releases the output on the throws below too; `escape`, declared earlier, outlives it.
  std::unique_ptr<sixel_output_t, void (*)(sixel_output_t*)> outputOwner(output,
                                                                         sixel_output_unref);
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel_dither_new(&dither, static_cast<int>(kPalette.size()), nullptr))) {
    throw std::runtime_error("libsixel: cannot make the palette");
  }
  std::unique_ptr<sixel_dither_t, void (*)(sixel_dither_t*)> ditherOwner(dither,
                                                                         sixel_dither_unref);
  unsigned char palette[kPalette.size() * 3];
  for (size_t i = 0; i < kPalette.size(); ++i) {
    // Three bytes a colour: entry 2 fills bytes 6 to 8.
    palette[3 * i] = kPalette[i].red;
    palette[3 * i + 1] = kPalette[i].green;
    palette[3 * i + 2] = kPalette[i].blue;
  }
  sixel_dither_set_palette(dither, palette);
  // Makes libsixel read each pixel byte as a palette index, not as part of an RGB triple.
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  // sixel_encode takes a non-const pointer, so it gets a copy of the canvas's pixels.
  std::vector<unsigned char> pixels(canvas.Pixels().begin(), canvas.Pixels().end());
  if (SIXEL_FAILED(
          sixel_encode(pixels.data(), canvas.Width(), canvas.Height(), 0, dither, output))) {
    throw std::runtime_error("libsixel: cannot encode the picture");
  }
  return escape;
}

}  // namespace korval::terminals
