#include "shell/calculator_registry.h"

namespace korval::shell {

const std::vector<MenuCalculator>& MenuCalculators() {
  static const std::vector<MenuCalculator> calculators = {};
  return calculators;
}

}  // namespace korval::shell
