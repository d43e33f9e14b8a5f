// A picture display for tests: it starts in a size chosen by the test or fails with the
// test's reason, and keeps every picture it was given.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "graphics/graphics_device.h"

namespace korval::testing {

class ScriptedGraphics : public graphics::GraphicsDevice {
 public:
  // A display that starts in `widthPx` x `heightPx`.
  ScriptedGraphics(int widthPx, int heightPx) : start_{true, widthPx, heightPx, {}} {}
  // A display that cannot start, for `error`.
  explicit ScriptedGraphics(std::string error) : start_{false, 0, 0, std::move(error)} {}

  graphics::GraphicsStart Start() override {
    ++starts_;
    return start_;
  }
  void Show(const graphics::Canvas& canvas) override { shown_.push_back(canvas); }
  void Close() override { ++closes_; }

  int Starts() const { return starts_; }
  int Closes() const { return closes_; }
  const std::vector<graphics::Canvas>& Shown() const { return shown_; }

 private:
  graphics::GraphicsStart start_;
  std::vector<graphics::Canvas> shown_;
  int starts_ = 0;
  int closes_ = 0;
};

}  // namespace korval::testing
