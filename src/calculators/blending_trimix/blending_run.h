// One run of a blending calculator: the shared fields of every blend calculator and what
// the blending family adds to them. Held for the length of one call from the main menu.
#pragma once

#include "calculators/blending_trimix/blend_values.h"
#include "frame/blend_run.h"

namespace korval::blending {

struct BlendingRun : frame::BlendRun {
  using frame::BlendRun::BlendRun;

  // The gases last given: the available heliox (pure helium until one is typed) and the
  // nitrox of the last alternative blend or fill.
  SourceGases available;

  // Valid while DiveDefined is 1; replaced by every new dive and by a heliox change.
  IdealBlend idealBlend;
  // Valid while AlternativeDefined is 1.
  AlternativeBlend alternativeBlend;
  // Valid while FillDone is 1: only a fill that was computed to the end is kept.
  BlendFillResult fill;
};

}  // namespace korval::blending
