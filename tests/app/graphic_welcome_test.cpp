// The graphic welcome page: where its parts stand at each mode, what a 640 x 480 picture
// of it shows pixel by pixel, that the copy in docs/ is that picture, and the start-up
// with a picture display, with one that fails, and with none.
#include "app/graphic_welcome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/png_decode.h"
#include "support/program_harness.h"
#include "support/screen_rows.h"
#include "support/scripted_graphics.h"
#include "terminals/pictures/picture_encoding.h"

namespace korval::app {
namespace {

using graphics::Rgb;

// The four numbers of panel and frame read left, bottom, right, top. Their sides come out as whole
// tens at each mode, while the corners need not: at 640 x 480 the panel is 612 - 32 = 580 wide and
// 469 - 9 = 460 high, the frame 574 - 64 = 510 by 455 - 25 = 430.
TEST(GraphicWelcome, LayoutInWholeTensAtEachMode) {
  struct Case {
    const char* name;
    // The last pixel column and row, so one less than the mode's width and height.
    int maxX, maxY;
    WelcomeLayout layout;
  } cases[] = {
      {"640 x 480",
       639,
       479,
       {{32, 469, 612, 9}, {64, 455, 574, 25}, {96, 72}, {96, 96}, {415, 240}}},
      // 575 / 10 = 57.5 goes up to 58 on the panel's height; 299.5 goes up to 300.
      {"800 x 600",
       799,
       599,
       {{40, 587, 760, 7}, {80, 569, 720, 29}, {120, 90}, {120, 120}, {519, 300}}},
      {"1024 x 768",
       1023,
       767,
       {{51, 752, 971, 12}, {102, 729, 922, 39}, {153, 115}, {153, 153}, {665, 384}}},
  };
  for (const Case& c : cases) {
    const WelcomeLayout layout = LayoutWelcomePage(c.maxX, c.maxY);
    EXPECT_EQ(layout.panel, c.layout.panel) << "case " << c.name;
    EXPECT_EQ(layout.frame, c.layout.frame) << "case " << c.name;
    EXPECT_EQ(layout.welcome, c.layout.welcome) << "case " << c.name;
    EXPECT_EQ(layout.name, c.layout.name) << "case " << c.name;
    EXPECT_EQ(layout.version, c.layout.version) << "case " << c.name;
  }
}

// The page as start-up draws it on a 640 x 480 display, read back from its PNG file.
class WelcomePicture : public ::testing::Test {
 protected:
  // Runs once, before the tests of this fixture, which then only read the result. The lone Enter
  // answers the page's wait. Display and terminal end with this function, so the picture is kept
  // in the static copies. It goes through EncodePng and DecodePng first, so the probes judge the
  // pixels of the file.
  static void SetUpTestSuite() {
    testing::ScriptedTerminal terminal("\n");
    testing::ScriptedGraphics display(640, 480);
    console::Console con(terminal);
    WelcomeGraphics welcome = StartGraphics(con, &display);
    ShowGraphicWelcome(con, welcome);
    LeaveGraphics(welcome);
    ASSERT_EQ(display.Shown().size(), 1u);
    png_ = new std::vector<std::uint8_t>(terminals::EncodePng(display.Shown()[0]));
    picture_ = new testing::DecodedPng(testing::DecodePng(*png_));
  }
  static void TearDownTestSuite() {
    delete picture_;
    delete png_;
  }

  // The edges are inclusive. The start values lie beyond the picture, so the first blue pixel
  // replaces all four. A band without ink keeps them, and its width, -1 - 1048576 + 1, then fails
  // the minimum.
  struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  };
  // The blue pixels between rows `top` and `bottom` inside the frame; fails on any pixel
  // there that is neither blue nor white.
  static Box TextBox(int top, int bottom) {
    Box box;
    for (int y = top; y <= bottom; ++y) {
      // The frame's lines cover columns 63 to 65 and 573 to 575, so 67 to 571 stays clear of them
      // with a white column to spare on each side.
      for (int x = 67; x <= 571; ++x) {
        const Rgb pixel = picture_->At(x, y);
        if (pixel == kWhite) continue;
        // A pixel of a wrong colour fails here but still widens the box.
        EXPECT_EQ(pixel, kBlue) << "(" << x << ", " << y << ")";
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
      }
    }
    return box;
  }

  static constexpr Rgb kBlack{0, 0, 0};
  static constexpr Rgb kBlue{0, 0, 170};
  static constexpr Rgb kWhite{255, 255, 255};
  // Static because gtest builds a new fixture object for each test, which could not carry the
  // picture over.
  static inline std::vector<std::uint8_t>* png_ = nullptr;
  static inline testing::DecodedPng* picture_ = nullptr;
};

// Many probes stand on both sides of an edge, which pins it to the pixel: column 31 is black and
// 32 white, so the panel includes its corner pixels. The frame line on column 64 covers 63 to 65,
// with white at 62 and 66.
TEST_F(WelcomePicture, PanelAndFrameStandWhereTheyShould) {
  // The probes' coordinates hold for this size only.
  ASSERT_EQ(picture_->width, 640);
  ASSERT_EQ(picture_->height, 480);
  struct Probe {
    const char* name;
    int x, y;
    Rgb colour;
  } probes[] = {
      {"panel corner (32, 9)", 32, 9, kWhite},
      {"panel corner (612, 9)", 612, 9, kWhite},
      {"panel corner (32, 469)", 32, 469, kWhite},
      {"panel corner (612, 469)", 612, 469, kWhite},
      {"left of the panel", 31, 240, kBlack},
      {"right of the panel", 613, 240, kBlack},
      {"above the panel", 320, 8, kBlack},
      {"below the panel", 320, 470, kBlack},
      {"screen corner", 0, 0, kBlack},
      {"screen corner", 639, 479, kBlack},
      {"between panel and frame", 48, 300, kWhite},
      {"left line, outer pixel", 63, 300, kBlue},
      {"left line, centre", 64, 300, kBlue},
      {"left line, inner pixel", 65, 300, kBlue},
      {"outside the left line", 62, 300, kWhite},
      {"inside the left line", 66, 300, kWhite},
      {"right line", 573, 300, kBlue},
      {"right line", 575, 300, kBlue},
      {"outside the right line", 576, 300, kWhite},
      {"inside the right line", 572, 300, kWhite},
      {"top line", 300, 24, kBlue},
      {"top line", 300, 26, kBlue},
      {"above the top line", 300, 23, kWhite},
      {"under the top line", 300, 27, kWhite},
      {"bottom line", 300, 454, kBlue},
      {"bottom line", 300, 456, kBlue},
      {"below the bottom line", 300, 457, kWhite},
      {"above the bottom line", 300, 453, kWhite},
      {"frame corner", 64, 25, kBlue},
      {"frame corner", 574, 455, kBlue},
      {"inside the frame", 300, 400, kWhite},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(picture_->At(p.x, p.y), p.colour)
        << "case " << p.name << " (" << p.x << ", " << p.y << ")";
  }
}

// Each text's ink is boxed within its own band of rows. The bands join without overlap and stay
// between the frame's lines, whose rows end at 26 and start again at 454, so no frame pixel and no
// other text gets into a box.
TEST_F(WelcomePicture, TheThreeTextsStartAtTheirPointsInBlue) {
  struct Case {
    const char* name;
    int bandTop, bandBottom;  // the rows where the text stands and no other
    int x, y;
    // At size 10 a font unit is 2.5 pixels, so two make 5; at size 3 it is 0.75, and 1.5 goes up
    // to 2.
    int bearingPx;  // two font units: the first letter's ink starts no further in
    int minWidthPx, maxWidthPx, minHeightPx, maxHeightPx;
  } cases[] = {
      // Capitals are 21 font units high: 21 pixels at size 4, 52.5 at 10, 15.75 at 3.
      {"Welcome to: (size 4)", 30, 94, 96, 72, 2, 150, 260, 21, 23},
      {"KORVAL (size 10)", 95, 200, 96, 96, 5, 250, 400, 52, 56},
      {"Version 5.4 (size 3)", 201, 440, 415, 240, 2, 100, 158, 15, 18},
  };
  for (const Case& c : cases) {
    const Box box = TextBox(c.bandTop, c.bandBottom);
    // The top must match exactly, while the left edge has some room for the blank beside the first
    // letter.
    EXPECT_EQ(box.top, c.y) << "case " << c.name;
    EXPECT_GE(box.left, c.x) << "case " << c.name;
    EXPECT_LE(box.left, c.x + c.bearingPx) << "case " << c.name;
    // Column 571 is the last one TextBox scans, so ink there could run on towards the frame
    // unseen.
    EXPECT_LT(box.right, 571) << "case " << c.name << ": inside the frame";
    EXPECT_GE(box.right - box.left + 1, c.minWidthPx) << "case " << c.name;
    EXPECT_LE(box.right - box.left + 1, c.maxWidthPx) << "case " << c.name;
    EXPECT_GE(box.bottom - box.top + 1, c.minHeightPx) << "case " << c.name;
    EXPECT_LE(box.bottom - box.top + 1, c.maxHeightPx) << "case " << c.name;
  }
}

// Decoded pixels are compared, not file bytes, so the same picture compressed in another way still
// passes.
TEST_F(WelcomePicture, TheDocsImageIsThePageAsDrawn) {
  const std::filesystem::path docs = std::filesystem::path(KORVAL_SOURCE_DIR) / "docs/welcome.png";
  std::ifstream in(docs, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  // A missing file reads as empty. That is tested first, so the decoder never gets empty data, and
  // the case fails like a picture that differs.
  const bool same = !file.empty() && testing::DecodePng(file).pixels == picture_->pixels;
  if (!same) {
    const std::filesystem::path fresh =
        std::filesystem::temp_directory_path() / "korval-welcome.png";
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the failure message names it.
    std::ofstream(fresh, std::ios::binary)
        .write(reinterpret_cast<const char*>(png_->data()),
               static_cast<std::streamsize>(png_->size()));
    ADD_FAILURE() << docs << " is not the page as drawn; the page is in " << fresh;
  }
}

// Start-up waits once before the text page in all three cases, picture or not, so the same keys
// lead to the same page. What differs is the first row of the text screen and the display's
// counts.
TEST(GraphicWelcomeStart, WithAndWithoutAPictureDisplay) {
  testing::ScriptedGraphics working(640, 480);
  testing::ScriptedGraphics failing("the terminal cannot show sixel or kitty pictures");
  struct Case {
    const char* name;
    testing::ScriptedGraphics* display;
    const char* firstRow;  // of the text screen while the first wait waits
    size_t pictures;
  } cases[] = {
      {"a picture display", &working, "", 1},
      {"a display that cannot start", &failing,
       "Graphics error : the terminal cannot show sixel or kitty pictures", 0},
      {"no display", nullptr, "Graphics error : this terminal shows text only", 0},
  };
  for (const Case& c : cases) {
    // Only the wait of the graphic page is answered: the run ends on the first text page.
    testing::ProgramRun run;
    // Valid settings, so no notice adds a wait of its own.
    run.dir.Write("DEFAULT.DAT", "1\r\n1\r\n0\r\n");
    run.pictures = c.display;
    run.Run("x\n");
    ASSERT_TRUE(run.inputEnded) << "case " << c.name;
    const auto& shown = run.terminal.Shown();
    ASSERT_GE(shown.size(), 2u) << "case " << c.name;
    EXPECT_EQ(testing::RowTrimmed(shown[0], 1), c.firstRow) << "case " << c.name;
    for (int row = 2; row <= 25; ++row) {
      EXPECT_EQ(testing::RowTrimmed(shown[0], row), "") << "case " << c.name << " row " << row;
    }
    EXPECT_EQ(run.ShownRows(-1)[0], "  WELCOME TO KORVAL Version 5.4") << "case " << c.name;
    if (c.display == nullptr) continue;
    // A start is tried once even where it fails, but only a display that started is closed, so
    // closes equal pictures: 1 and 1, or 0 and 0. Each display serves one case, so its counts
    // start from zero there.
    EXPECT_EQ(c.display->Starts(), 1) << "case " << c.name;
    EXPECT_EQ(c.display->Shown().size(), c.pictures) << "case " << c.name;
    EXPECT_EQ(c.display->Closes(), static_cast<int>(c.pictures)) << "case " << c.name;
  }
}

TEST(GraphicWelcomeStart, ThePictureStaysUpUntilAKeyAndALine) {
  testing::ScriptedGraphics display(800, 600);
  testing::ProgramRun run;
  run.dir.Write("DEFAULT.DAT", "1\r\n1\r\n0\r\n");
  run.pictures = &display;
  run.Run("x");  // a key, but the line is not ended
  ASSERT_TRUE(run.inputEnded);
  ASSERT_EQ(display.Shown().size(), 1u);
  // The picture takes the size of the display it is drawn for.
  EXPECT_EQ(display.Shown()[0].Width(), 800);
  EXPECT_EQ(display.Closes(), 0);
  // An empty list means that no screen held the text: the first text page has not come up yet.
  EXPECT_EQ(run.LastShownWith("WELCOME TO KORVAL"), std::vector<std::string>{});
}

TEST(GraphicWelcomeStart, ASettingsNoticeComesBeforeThePicture) {
  testing::ScriptedGraphics display(640, 480);
  testing::ProgramRun run;
  run.dir.Write("DEFAULT.DAT", "7\r\n1\r\n0\r\n");
  run.pictures = &display;
  // The picture's own wait stays unanswered, so the last screen seen is the one beneath it.
  run.Run("\n");  // answers the notice's wait only
  ASSERT_TRUE(run.inputEnded);
  EXPECT_EQ(run.ShownRows(0)[0], " DEFAULT.DAT: the Units setting is not valid; using 1.");
  EXPECT_EQ(display.Shown().size(), 1u);
  // Under the picture the text screen is blank.
  for (const std::string& row : run.ShownRows(-1)) EXPECT_EQ(row, "");
}

}  // namespace
}  // namespace korval::app
