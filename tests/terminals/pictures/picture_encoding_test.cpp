// A picture reaches the terminal with every pixel in its colour: the PNG file and the
// sixel escape decode back to the canvas, the kitty escapes carry the PNG whole in
// chunks the protocol allows, and the terminal device writes them where curses expects.
#include "terminals/pictures/picture_encoding.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sixel.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/png_decode.h"
#include "terminals/pictures/kitty_image.h"
#include "terminals/pictures/terminal_graphics.h"

namespace korval::terminals {
namespace {

using graphics::Canvas;
using graphics::GraphicsStart;
using graphics::kBlue;
using graphics::kPalette;
using graphics::kWhite;
using graphics::LineThickness;
using graphics::Rgb;

// Every palette colour in a band of its own, with a blue and white detail on top.
Canvas Sample(int widthPx, int heightPx) {
  Canvas canvas(widthPx, heightPx);
  // Band edges come from integer division, so neighbours meet without a gap at any width. With 33
  // columns, colour 0 fills columns 0 to 1 and colour 15 fills 30 to 32, where 16 * 33 / 16 - 1 =
  // 32 is the last column.
  for (int colour = 0; colour < 16; ++colour) {
    canvas.SetSolidFill(static_cast<std::uint8_t>(colour));
    canvas.Bar(colour * widthPx / 16, 0, (colour + 1) * widthPx / 16 - 1, heightPx - 1);
  }
  canvas.SetColor(kBlue);
  canvas.SetLineStyle(LineThickness::kThick);
  canvas.Line(0, 0, widthPx - 1, heightPx - 1);
  canvas.SetColor(kWhite);
  canvas.SetTextSize(3);
  canvas.OutTextXY(5, 5, "KORVAL");
  return canvas;
}

// Returns an empty string when the pictures agree, so a failed EXPECT_EQ against "" prints the
// first wrong place. The sizes are compared first because the loops read both pictures with the
// canvas's coordinates.
std::string FirstMismatch(const Canvas& canvas, const testing::DecodedPng& decoded) {
  if (decoded.width != canvas.Width() || decoded.height != canvas.Height()) return "size";
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      // The canvas holds palette indices and the decoded PNG holds colours, so the index goes
      // through kPalette before the two are compared.
      if (decoded.At(x, y) != kPalette[canvas.At(x, y)]) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return "";
}

// Shifts six bits in per character and takes a byte out whenever eight or more are waiting. For
// "TWE=", T and W (19 and 22) give 1238, and 1238 >> 4 = 77 is 'M' with four bits left; E brings
// these to ten, which gives 'a', and the two spare bits are dropped at the '='. Older bits stay in
// `group`, but the cast to a byte cuts them off.
std::vector<std::uint8_t> FromBase64(const std::string& text) {
  std::vector<std::uint8_t> bytes;
  std::uint32_t group = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    group = group << 6 | static_cast<std::uint32_t>(std::string_view(digits).find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>(group >> bits));
    }
  }
  return bytes;
}

// The keys and payload of each ESC _ G escape in `escapes`.
struct KittyChunk {
  std::string keys;
  std::string payload;
};
// Takes the escapes off the front one at a time, so their order is kept and anything between or
// after them stops the loop and is reported as left over.
std::vector<KittyChunk> KittyChunks(std::string_view escapes) {
  std::vector<KittyChunk> chunks;
  while (escapes.starts_with("\x1b_G")) {
    const size_t end = escapes.find("\x1b\\");
    const std::string_view body = escapes.substr(3, end - 3);
    const size_t semicolon = body.find(';');
    // The keys and the payload are copied out of the view, so the chunks stay valid after the
    // string behind it is gone.
    chunks.push_back(
        {std::string(body.substr(0, semicolon)), std::string(body.substr(semicolon + 1))});
    escapes.remove_prefix(end + 2);
  }
  EXPECT_EQ(escapes, "") << "bytes outside the escapes";
  return chunks;
}

TEST(PictureEncoding, ThePngFileHoldsEveryPixelInItsColour) {
  // The second size is not a multiple of 16 in width, so its colour bands differ in width: most
  // are two pixels wide and the last is three.
  for (auto [width, height] : {std::pair{640, 480}, std::pair{33, 7}}) {
    const Canvas canvas = Sample(width, height);
    EXPECT_EQ(FirstMismatch(canvas, testing::DecodePng(EncodePng(canvas))), "")
        << "case " << width << " x " << height;
  }
}

TEST(PictureEncoding, TheSixelEscapeDecodesToThePicture) {
  const Canvas canvas = Sample(64, 30);  // 30 rows: five bands of six and a cut one
  std::string escape = EncodeSixel(canvas);
  ASSERT_TRUE(escape.starts_with("\x1bP")) << "a device control string";
  ASSERT_TRUE(escape.ends_with("\x1b\\"));
  sixel_allocator_t* allocator = nullptr;
  ASSERT_FALSE(SIXEL_FAILED(sixel_allocator_new(&allocator, nullptr, nullptr, nullptr, nullptr)));
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0, height = 0, colours = 0;
  // The decoder gives one palette index per pixel and a separate palette of three bytes per
  // colour. Both buffers come from `allocator` and are released through it at the end.
  ASSERT_FALSE(SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(escape.data()),
                                             static_cast<int>(escape.size()), &pixels, &width,
                                             &height, &palette, &colours, allocator)));
  EXPECT_EQ(width, 64);
  // Sixel data comes in bands six pixels high, so a decoder may report rows beyond the picture.
  // The comparison below reads the picture's own 30 rows.
  EXPECT_GE(height, 30);
  // Sixel colours are percentages: within one step of 2.55 of the palette's.
  auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  std::string mismatch;
  // The `break` leaves only the inner loop; the test for an empty `mismatch` ends the outer one,
  // so the first wrong pixel is the one reported.
  for (int y = 0; y < 30 && mismatch.empty(); ++y) {
    for (int x = 0; x < 64; ++x) {
      const unsigned char* rgb = palette + 3 * pixels[y * width + x];
      const Rgb& want = kPalette[canvas.At(x, y)];
      if (!near(rgb[0], want.red) || !near(rgb[1], want.green) || !near(rgb[2], want.blue)) {
        mismatch = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        break;
      }
    }
  }
  EXPECT_EQ(mismatch, "");
  // The buffers go back before the reference to the allocator that made them is given up.
  sixel_allocator_free(allocator, pixels);
  sixel_allocator_free(allocator, palette);
  sixel_allocator_unref(allocator);
}

// Base64 turns three bytes into four characters, so 3072 bytes make 4096 characters and fill one
// chunk. One byte more makes 4100, which leaves four characters for a second chunk. The PNG's
// compressed size is not fixed here, so its chunk count is left open.
TEST(PictureEncoding, KittyChunksCarryThePngWhole) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> png;
    size_t chunks;  // 0: as many as it takes
  } cases[] = {
      {"one chunk exactly", std::vector<std::uint8_t>(3072, 7), 1},
      {"one byte over a chunk", std::vector<std::uint8_t>(3073, 7), 2},
      {"a picture's worth", EncodePng(Sample(640, 480)), 0},
  };
  for (const Case& c : cases) {
    const std::vector<KittyChunk> chunks = KittyChunks(KittyShowPng(c.png));
    ASSERT_FALSE(chunks.empty()) << "case " << c.name;
    if (c.chunks != 0) {
      EXPECT_EQ(chunks.size(), c.chunks) << "case " << c.name;
    }
    // The first chunk says what to do with the whole picture: show it at once (a=T), as a PNG
    // (f=100), without moving the cursor (C=1). rfind with position 0 tests for a prefix.
    EXPECT_EQ(chunks.front().keys.rfind("a=T,f=100,C=1,q=2,", 0), 0u) << "case " << c.name;
    std::string payload;
    for (size_t i = 0; i < chunks.size(); ++i) {
      const bool last = i + 1 == chunks.size();
      EXPECT_TRUE(chunks[i].keys.ends_with(last ? "m=0" : "m=1")) << "case " << c.name << " " << i;
      // q=2 keeps the terminal from answering. An answer would arrive on the program's input among
      // the typed keys.
      EXPECT_NE(chunks[i].keys.find("q=2"), std::string::npos) << "case " << c.name << " " << i;
      EXPECT_LE(chunks[i].payload.size(), kKittyChunkLength) << "case " << c.name;
      if (!last) {
        EXPECT_EQ(chunks[i].payload.size(), kKittyChunkLength) << "case " << c.name;
      }
      payload += chunks[i].payload;
    }
    // FromBase64 stops at the first '=', so padding inside an earlier chunk would cut the bytes
    // short and fail here.
    EXPECT_EQ(FromBase64(payload), c.png) << "case " << c.name;
  }
}

// Known texts are needed for the padding, because FromBase64 gives the same bytes whether the '='
// signs are there or not.
TEST(PictureEncoding, Base64PadsTheLastGroup) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* text;
  } cases[] = {{{}, ""}, {{'M'}, "TQ=="}, {{'M', 'a'}, "TWE="}, {{'M', 'a', 'n'}, "TWFu"}};
  for (const Case& c : cases) EXPECT_EQ(Base64(c.bytes), c.text) << "case " << c.text;
}

// What the device wrote, and in which order the text screen was told.
struct DeviceRun {
  std::string written;
  std::string hooks;
};
// How the picture goes: closed by the program, or still up when the program ends.
enum class Ending { kClosed, kProgramEnds };
// A pipe stands in for the terminal. The device writes the whole picture into it before anything
// is read, and the hooks add their names to `run.hooks` in the order they are called.
DeviceRun RunDevice(PictureProtocol protocol, const Canvas& canvas,
                    Ending ending = Ending::kClosed) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  // Nothing reads the pipe while the device writes, so a picture larger than the pipe would block
  // the test for ever. The larger size of 1 MiB leaves room for it.
  fcntl(pipeEnds[1], F_SETPIPE_SZ, 1 << 20);
  DeviceRun run;
  TerminalGraphics::TextHooks hooks;
  hooks.blankForPicture = [&run] { run.hooks += "blank "; };
  hooks.redrawAfterPicture = [&run] { run.hooks += "redraw "; };
  GraphicsChoice choice;
  choice.protocol = protocol;
  choice.widthPx = canvas.Width();
  choice.heightPx = canvas.Height();
  TerminalGraphics device(choice, pipeEnds[1], hooks);
  const GraphicsStart start = device.Start();
  EXPECT_TRUE(start.started);
  EXPECT_EQ(start.widthPx, canvas.Width());
  device.Show(canvas);
  if (ending == Ending::kClosed) {
    device.Close();
    device.Close();  // a second close does nothing more
  } else {
    device.TakeDownPictures();
    device.TakeDownPictures();  // a picture comes down once
  }
  // The write end must be closed before the loop: read returns 0 at the end only once no writer is
  // left, and would otherwise wait.
  close(pipeEnds[1]);
  char buffer[65536];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    run.written.append(buffer, static_cast<size_t>(got));
  }
  close(pipeEnds[0]);
  return run;
}

TEST(TerminalGraphicsDevice, PicturesGoAtTheTopLeftAndLeaveTheCursorThere) {
  const Canvas canvas = Sample(64, 48);
  const DeviceRun sixel = RunDevice(PictureProtocol::kSixel, canvas);
  // The whole output is compared, so a second Close that wrote anything would fail here. Closing a
  // sixel picture adds no bytes of its own; the redraw hook is what brings the text back.
  EXPECT_EQ(sixel.written, "\x1b[H" + EncodeSixel(canvas) + "\x1b[H");
  EXPECT_EQ(sixel.hooks, "blank redraw ");

  const DeviceRun kitty = RunDevice(PictureProtocol::kKitty, canvas);
  EXPECT_EQ(kitty.written,
            "\x1b[H" + KittyShowPng(EncodePng(canvas)) + "\x1b[H" + std::string(kKittyDeleteAll));
  EXPECT_EQ(kitty.hooks, "blank redraw ");
}

TEST(TerminalGraphicsDevice, AKittyPictureStillUpAsTheProgramEndsComesDownOnce) {
  const Canvas canvas = Sample(64, 48);
  const DeviceRun kitty = RunDevice(PictureProtocol::kKitty, canvas, Ending::kProgramEnds);
  EXPECT_EQ(kitty.written,
            "\x1b[H" + KittyShowPng(EncodePng(canvas)) + "\x1b[H" + std::string(kKittyDeleteAll));
  // No "redraw" here: unlike Close, TakeDownPictures removes the picture without asking for the
  // text screen again.
  EXPECT_EQ(kitty.hooks, "blank ");
  // A sixel picture is painted into the cells; text written over it takes it away.
  const DeviceRun sixel = RunDevice(PictureProtocol::kSixel, canvas, Ending::kProgramEnds);
  EXPECT_EQ(sixel.written, "\x1b[H" + EncodeSixel(canvas) + "\x1b[H");
}

TEST(TerminalGraphicsDevice, WithoutPicturesItSaysWhyAndWritesNothing) {
  GraphicsChoice none;
  none.error = "the terminal cannot show sixel or kitty pictures";
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  TerminalGraphics device(none, pipeEnds[1], {});
  const GraphicsStart start = device.Start();
  EXPECT_FALSE(start.started);
  EXPECT_EQ(start.error, none.error);
  // Show and Close are called although Start failed, and neither may write to the terminal.
  device.Show(Sample(16, 16));
  device.Close();
  close(pipeEnds[1]);
  char byte;
  // With the write end closed, 0 means that the pipe ended without a single byte; one stray byte
  // would make read return 1.
  EXPECT_EQ(read(pipeEnds[0], &byte, 1), 0);
  close(pipeEnds[0]);
}

}  // namespace
}  // namespace korval::terminals
