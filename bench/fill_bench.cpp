// Cost of one whole real-gas fill calculation, from the typed inputs to the pressure of every
// step: the nitrox fill (oxygen then air) and the Trimix fill from helium, oxygen and air,
// from an empty cylinder to 200 bar and from 50 bar of air to 232 bar. A record, not a goal:
// a blender presses Enter once per fill, and the plain iteration takes some tens of
// microseconds.
#include <benchmark/benchmark.h>

#include "calculators/nitrox/nitrox_fill.h"
#include "calculators/three_gas_trimix/three_gas_fill.h"

namespace korval {
namespace {

constexpr gas::GasModel kRealGas = gas::GasModel::kRealGas;

nitrox::NitroxFillInputs NitroxFill32(bool fromAir) {
  nitrox::NitroxFillInputs in;
  in.goalO2Fraction = 0.32;
  in.goalN2Fraction = 1 - 0.32;
  in.goalPressureKpa = fromAir ? 23200 : 20000;
  if (fromAir) {
    in.bottle = gas::Bottle::kHoldsGas;
    in.initialO2Fraction = 0.209;
    in.initialN2Fraction = 0.791;
    in.initialPressureKpa = 5000;
  }
  return in;
}

three_gas::ThreeGasFillInputs Trimix2135(bool fromAir) {
  three_gas::ThreeGasFillInputs in;
  in.goal = {0.21, 0.35, (1 - 0.21) - 0.35};
  in.goalPressureKpa = fromAir ? 23200 : 20000;
  if (fromAir) {
    in.bottle = gas::Bottle::kHoldsGas;
    in.initial = {0.209, 0.0, 0.791};
    in.initialPressureKpa = 5000;
  }
  return in;
}

// range(0): 0 empty cylinder to 200 bar, 1 from 50 bar of air to 232 bar.
void BM_NitroxFill(benchmark::State& state) {
  const nitrox::NitroxFillInputs in = NitroxFill32(state.range(0) == 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(nitrox::NitroxFill(in, 30.0, kRealGas));
  }
}

void BM_TrimixHeliumOxygenAirFill(benchmark::State& state) {
  const three_gas::ThreeGasFillInputs in = Trimix2135(state.range(0) == 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(three_gas::CalculateThreeGasFill(in, &three_gas::HeliumOxygenAirPlan,
                                                              50.0, true, 0.0, kRealGas));
  }
}

BENCHMARK(BM_NitroxFill)->ArgName("from_air")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrimixHeliumOxygenAirFill)
    ->ArgName("from_air")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korval
