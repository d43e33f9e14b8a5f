/*
 * Draws a start page scaled to the canvas and keeps track of whether the terminal is in graphics.
 * StartGraphics must come first: it sets the canvas only when the device started, and a set canvas
 * then tells ShowGraphicWelcome and LeaveGraphics that the device pointer may be used. Positions
 * are shares of the largest coordinates, worked out by LayoutWelcomePage apart from the drawing.
 */
#include "app/graphic_welcome.h"

#include "base/rounding.h"

namespace korval::app {
namespace {

constexpr const char* kNoDisplay = "this terminal shows text only";

int Pixel(double value) { return static_cast<int>(base::RoundDecimal(value, 0)); }

// The far corner moved so that both sides are whole tens of pixels long.
PixelRect InTens(PixelRect rect) {
  // With maxX 639 the frame first runs from x 64 to 575, 511 wide; 51.1 rounds to 51 tens, so x2
  // becomes 574. y grows downwards, so the height is y1 - y2 and it is the top edge that moves.
  rect.x2 = rect.x1 + 10 * Pixel((rect.x2 - rect.x1) / 10.0);
  rect.y2 = rect.y1 - 10 * Pixel((rect.y1 - rect.y2) / 10.0);
  return rect;
}

}  // namespace

WelcomeLayout LayoutWelcomePage(int maxX, int maxY) {
  WelcomeLayout layout;
  layout.panel =
      InTens({Pixel(0.05 * maxX), Pixel(0.98 * maxY), Pixel(0.95 * maxX), Pixel(0.02 * maxY)});
  layout.frame =
      InTens({Pixel(0.1 * maxX), Pixel(0.95 * maxY), Pixel(0.9 * maxX), Pixel(0.05 * maxY)});
  layout.welcome = {Pixel(0.15 * maxX), Pixel(0.15 * maxY)};
  layout.name = {Pixel(0.15 * maxX), Pixel(0.2 * maxY)};
  layout.version = {Pixel(0.65 * maxX), Pixel(0.5 * maxY)};
  return layout;
}

void DrawWelcomePage(graphics::Canvas& canvas) {
  const WelcomeLayout layout = LayoutWelcomePage(canvas.MaxX(), canvas.MaxY());
  canvas.SetLineStyle(graphics::LineThickness::kThick);
  canvas.SetColor(graphics::kBlue);
  const PixelRect& panel = layout.panel;
  canvas.Bar(panel.x1, panel.y1, panel.x2, panel.y2);
  const PixelRect& frame = layout.frame;
  canvas.Line(frame.x1, frame.y1, frame.x1, frame.y2);
  canvas.Line(frame.x1, frame.y2, frame.x2, frame.y2);
  canvas.Line(frame.x2, frame.y2, frame.x2, frame.y1);
  canvas.Line(frame.x2, frame.y1, frame.x1, frame.y1);
  canvas.SetTextSize(4);
  canvas.OutTextXY(layout.welcome.x, layout.welcome.y, "Welcome to:");
  canvas.SetTextSize(10);
  canvas.OutTextXY(layout.name.x, layout.name.y, "KORVAL");
  canvas.SetTextSize(3);
  canvas.OutTextXY(layout.version.x, layout.version.y, "Version 5.4");
}

WelcomeGraphics StartGraphics(console::Console& con, graphics::GraphicsDevice* device) {
  WelcomeGraphics display;
  display.device = device;
  const graphics::GraphicsStart start =
      device != nullptr ? device->Start() : graphics::GraphicsStart{false, 0, 0, kNoDisplay};
  if (!start.started) {
    con.Write("Graphics error : ");
    con.WriteLine(start.error);
    return display;
  }
  display.canvas.emplace(start.widthPx, start.heightPx);
  // DrawWelcomePage sets no fill of its own, so this is what makes the panel white.
  display.canvas->SetSolidFill(graphics::kWhite);
  return display;
}

void ShowGraphicWelcome(console::Console& con, WelcomeGraphics& display) {
  if (display.canvas) {
    DrawWelcomePage(*display.canvas);
    // Under the picture the text screen is blank, so what the wait echoes starts at the
    // top left.
    con.Clear();
    display.device->Show(*display.canvas);
  }
  // Also reached without a picture, which leaves the graphics error readable until the user
  // answers.
  con.Wait();
}

void LeaveGraphics(WelcomeGraphics& display) {
  if (!display.canvas) return;
  display.device->Close();
  // With the canvas gone a second call returns at once, so the device is not closed twice.
  display.canvas.reset();
}

}  // namespace korval::app
