/*
 * Ties menu numbers to calculator functions in one table that the main menu searches by number.
 * Nine rows have DEFAULT.DAT read again first; gas consumption runs on the settings already in
 * memory.
 */
#include "shell/calculator_registry.h"

#include "blending/blending_calculators.h"
#include "calculators/air_top_up.h"
#include "calculators/heliair.h"
#include "calculators/nitrox.h"
#include "consumption/gas_consumption.h"
#include "topup/topup_calculator.h"

namespace korval::shell {

const std::vector<MenuCalculator>& MenuCalculators() {
  // Built on the first call and kept until exit, so pointers to its rows stay valid.
  static const std::vector<MenuCalculator> calculators = {
      {1, true, &calculators::NitroxCalculator},
      {2, true, &calculators::HeliairCalculator},
      {3, true, &topup::TrimixHeliumOxygenAir},
      {4, true, &blending::TrimixHeliumNitrox},
      {5, true, &topup::TrimixHeliumOxygenNitrox},
      {6, true, &blending::TrimixHelioxAir},
      {7, true, &blending::TrimixHelioxNitrox},
      {8, true, &topup::TrimixHelioxOxygenNitrox},
      {9, true, &calculators::AirTopUpCalculator},
      {10, false, &consumption::GasConsumptionCalculator},
  };
  return calculators;
}

}  // namespace korval::shell
