// Which calculator each of main-menu items 1 to 10 starts.
#pragma once

#include <vector>

#include "shell/context.h"
#include "shell/settings.h"

namespace korval::shell {

// A calculator's entry: it receives a copy of the settings as they were when it started.
using CalculatorEntry = void (*)(Context& ctx, const Settings& settings);

struct MenuCalculator {
  int item;
  bool reloadsSettings;  // DEFAULT.DAT is read again just before the call
  CalculatorEntry entry;
};

// The calculators of items 1 to 10 that this build has.
const std::vector<MenuCalculator>& MenuCalculators();

}  // namespace korval::shell
