#include "shell/calculator_registry.h"

#include "blending/blending_calculators.h"
#include "calculators/nitrox.h"

namespace korval::shell {

const std::vector<MenuCalculator>& MenuCalculators() {
  static const std::vector<MenuCalculator> calculators = {
      {1, true, &calculators::NitroxCalculator},
      {4, true, &blending::TrimixHeliumNitrox},
      {6, true, &blending::TrimixHelioxAir},
      {7, true, &blending::TrimixHelioxNitrox},
  };
  return calculators;
}

}  // namespace korval::shell
