/*
 * Holds the frame coordinates of each screen layout and derives from them both the borders drawn
 * and the windows written in. The constructor draws the frames and keeps their insides, which
 * Select later activates by role.
 */
#include "frame/panes.h"

#include "shell/panes.h"

namespace korval::frame {
namespace {

// A pane's frame by its corner rows and columns.
struct FrameLines {
  int top, bottom, left, right;
};

struct LayoutFrames {
  // Indexed by the value of Pane, so the entries must keep the order of its enumerators.
  std::array<FrameLines, 4> byRole;  // input, menu, work, result
  int frames;                        // how many distinct frames: the first ones of byRole
};

LayoutFrames FramesOf(Layout layout) {
  switch (layout) {
    case Layout::kFourPanes:
      return {{{{1, 9, 1, 40}, {1, 9, 41, 80}, {10, 24, 1, 40}, {10, 24, 41, 80}}}, 4};
    case Layout::kTableBelow:
      // The lower frame stands twice so that kWork and kResult share one pane; the count of 3
      // keeps it from being drawn again.
      return {{{{1, 10, 1, 40}, {1, 10, 41, 80}, {11, 24, 1, 80}, {11, 24, 1, 80}}}, 3};
    case Layout::kConsumption:
      return {{{{1, 13, 1, 45}, {1, 13, 47, 80}, {14, 24, 1, 80}, {14, 24, 1, 80}}}, 3};
  }
  return {};
}

}  // namespace

std::array<console::Rect, 4> Panes::InsidesOf(Layout layout) {
  const LayoutFrames frames = FramesOf(layout);
  std::array<console::Rect, 4> insides;
  for (size_t i = 0; i < insides.size(); ++i) {
    const FrameLines& f = frames.byRole[i];
    // One cell in from the border on each side: {10, 24, 41, 80} becomes columns 42 to 79 and rows
    // 11 to 23.
    insides[i] = console::Rect{f.left + 1, f.top + 1, f.right - 1, f.bottom - 1};
  }
  return insides;
}

Panes::Panes(console::Console& con, Layout layout) : con_(con), inside_(InsidesOf(layout)) {
  con.FullScreen();
  con.Clear();
  const LayoutFrames frames = FramesOf(layout);
  for (int i = 0; i < frames.frames; ++i) {
    const FrameLines& f = frames.byRole[static_cast<size_t>(i)];
    shell::DrawFrame(con, f.top, f.bottom, f.left, f.right);
  }
}

console::Console& Panes::Select(Pane role) {
  shell::SelectPane(con_, Inside(role));
  return con_;
}

void WriteLines(console::Console& con, const shell::Lines& lines, bool endLast) {
  for (size_t i = 0; i < lines.size(); ++i) {
    con.Write(lines[i]);
    // With endLast false the cursor stays behind the last text; an empty list writes nothing
    // either way.
    if (endLast || i + 1 < lines.size()) con.LineEnd();
  }
}

}  // namespace korval::frame
