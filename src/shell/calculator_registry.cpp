#include "shell/calculator_registry.h"

#include "calculators/nitrox.h"

namespace korval::shell {

const std::vector<MenuCalculator>& MenuCalculators() {
  static const std::vector<MenuCalculator> calculators = {
      {1, true, &calculators::NitroxCalculator},
  };
  return calculators;
}

}  // namespace korval::shell
