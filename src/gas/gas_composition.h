// The oxygen, helium and nitrogen contents of one gas, and air as every blend takes it.
#pragma once

namespace korval::gas {

// Contents as fractions. Nothing forces them to lie in 0..1 or to add up to 1: a typed mix
// is taken as typed, its nitrogen being whatever oxygen and helium leave.
struct GasComposition {
  double fO2 = 0.0;
  double fHe = 0.0;
  double fN2 = 0.0;
};

// Air as every blend calculation takes it: 20.9 % oxygen, 79.1 % nitrogen, no helium.
inline constexpr double AirOxygenFraction = 0.209;
inline constexpr double AirNitrogenFraction = 0.791;
inline constexpr GasComposition kAir{AirOxygenFraction, 0.0, AirNitrogenFraction};

// Air brings 0.209/0.791 mol of oxygen with every mol of nitrogen it adds.
inline constexpr double AirOxygenRatio = AirOxygenFraction / AirNitrogenFraction;

}  // namespace korval::gas
