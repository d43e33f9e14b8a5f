// Which equation of state the fill arithmetic uses.
#pragma once

namespace korval::gas {

// Real gas: helium, oxygen and nitrogen compress as the Beattie - Bridgeman equation says,
// so a cylinder's pressures do not add up as its amounts of gas do. Ideal gas: every
// compressibility factor is exactly 1.
enum class GasModel { kRealGas, kIdealGas };

}  // namespace korval::gas
