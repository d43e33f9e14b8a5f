// One visit of a blending calculator: which of the three it is, the gases last given, and
// what it has worked out. Each section is there only once it could be computed whole.
#pragma once

#include <optional>

#include "calculators/blending_trimix/blend_values.h"

namespace korval::blending {

struct BlendFamily;

// A dive the run holds, always with the ideal blend of the gases that were available when it
// was last worked out: a heliox change and every alternative blend work it out again.
struct BlendingDive {
  DiveParticulars particulars;
  IdealBlend ideal;
};

struct BlendingRun {
  const BlendFamily* family = nullptr;
  // The gases last given: the available heliox (pure helium until one is typed) and the
  // nitrox of the last alternative blend or fill.
  SourceGases available{};
  std::optional<BlendingDive> dive{};
  std::optional<AlternativeBlend> alternative{};
  std::optional<BlendFillResult> fill{};
};

}  // namespace korval::blending
