// MixtureCompressibility solves the gases of a mix side by side. Whatever the mix, pressure and
// temperature, it must give the very bits of the weighted sum of the single-gas factors, and
// where it cannot it must fail as the single-gas solves taken helium, oxygen, nitrogen fail
// first.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <vector>

#include "gas/calc_error.h"
#include "gas/compressibility.h"

namespace korval::gas {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;

// A factor, or the fault that stopped it.
struct Outcome {
  bool failed = false;
  CalcFault fault = CalcFault::kOverflow;
  double z = 0;
};

template <class Computation>
Outcome OutcomeOf(Computation compute) {
  try {
    return {false, CalcFault::kOverflow, compute()};
  } catch (const CalcError& error) {
    return {true, error.Fault(), 0};
  }
}

// fHe Z_He + fO2 Z_O2 + fN2 Z_N2, one gas after the other; a gas the mix does not hold is
// not solved.
double OneGasAfterTheOther(double p, double t, double fHe, double fO2, double fN2) {
  const double he = fHe == 0 ? 0.0 : fHe * BeattieBridgemanSolve(p, t, kHeliumConstants).Z;
  const double o2 = fO2 == 0 ? 0.0 : fO2 * BeattieBridgemanSolve(p, t, kOxygenConstants).Z;
  const double n2 = fN2 == 0 ? 0.0 : fN2 * BeattieBridgemanSolve(p, t, kNitrogenConstants).Z;
  return Finite(he + o2 + n2);
}

TEST(MixtureCompressibilityTest, SideBySideGivesTheBitsOfOneGasAfterTheOther) {
  struct Mix {
    const char* name;
    double fHe;
    double fO2;
    double fN2;
  } mixes[] = {
      {"helium", 1, 0, 0},
      {"oxygen", 0, 1, 0},
      {"nitrogen", 0, 0, 1},
      {"air", 0, AirOxygenFraction, AirNitrogenFraction},
      {"nitrox 32", 0, 0.32, 0.68},
      {"heliox 50/50", 0.5, 0.5, 0},
      {"helium and nitrogen", 0.3, 0, 0.7},
      {"trimix 18/45", 0.45, 0.18, 0.37},
      {"trimix 21/35", 0.35, 0.21, 0.44},
      {"trimix 10/70", 0.7, 0.1, 0.2},
      {"negative zero helium", -0.0, 0.21, 0.79},
      {"no gas at all", 0, 0, 0},
  };
  // Cylinder pressures every bar from 1 to 400, and the edges of the iteration: negative and
  // tiny pressures; 0, which has no ideal volume; 5e-324, whose ideal volume is beyond a
  // double; 1100 to 1500 bar, where the volumes of oxygen and nitrogen stop settling below
  // about 100 C but helium's settle; and 1e82 kPa, where oxygen and nitrogen overflow within
  // a few passes while helium goes on until its volumes prove a cycle, so the fault to report
  // is helium's although oxygen's comes first in time.
  std::vector<double> pressuresKpa = {-5000, -100, -1,     -1e-3,  0,      5e-324, 1e-300,
                                      1e-3,  50,   110000, 117500, 132500, 150000, 1e82};
  for (int bar = 1; bar <= 400; ++bar) pressuresKpa.push_back(bar * 100.0);
  std::vector<double> temperaturesK;
  for (double t = 223; t <= 373; t += 25) temperaturesK.push_back(t);
  temperaturesK.push_back(FillTemperature);

  for (const Mix& m : mixes) {
    for (double p : pressuresKpa) {
      for (double t : temperaturesK) {
        const Outcome want =
            OutcomeOf([&] { return OneGasAfterTheOther(p, t, m.fHe, m.fO2, m.fN2); });
        const Outcome got = OutcomeOf([&] {
          return MixtureCompressibility(p, t, {m.fO2, m.fHe, m.fN2}, kRealGas);
        });
        std::ostringstream where;
        where << std::setprecision(17) << "case " << m.name << " at " << p << " kPa, " << t
              << " K: " << got.z << " against " << want.z;
        EXPECT_EQ(got.failed, want.failed) << where.str();
        EXPECT_EQ(got.fault, want.fault) << where.str();
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got.z), std::bit_cast<std::uint64_t>(want.z))
            << where.str();
      }
    }
  }
}

}  // namespace
}  // namespace korval::gas
