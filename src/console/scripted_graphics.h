// A picture display for tests: it starts in a size chosen by the test or fails with the
// test's reason, and keeps every picture it was given.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console/graphics_device.h"

namespace korval::console {

class ScriptedGraphics : public GraphicsDevice {
 public:
  // A display that starts in `widthPx` x `heightPx`.
  ScriptedGraphics(int widthPx, int heightPx) : start_{true, widthPx, heightPx, {}} {}
  // A display that cannot start, for `error`.
  explicit ScriptedGraphics(std::string error) : start_{false, 0, 0, std::move(error)} {}

  GraphicsStart Start() override {
    ++starts_;
    return start_;
  }
  void Show(const Canvas& canvas) override { shown_.push_back(canvas); }
  void Close() override { ++closes_; }

  int Starts() const { return starts_; }
  int Closes() const { return closes_; }
  const std::vector<Canvas>& Shown() const { return shown_; }

 private:
  GraphicsStart start_;
  std::vector<Canvas> shown_;
  int starts_ = 0;
  int closes_ = 0;
};

}  // namespace korval::console
