// Cost of one compressibility factor, the innermost work of every real-gas fill: each
// pressure step of a fill evaluates the mix's factor some tens of times. Goal: under
// 0.5 microseconds per pure-gas factor at 300 bar.
#include <benchmark/benchmark.h>

#include "gas/compressibility.h"

namespace korval::gas {
namespace {

constexpr GasModel kRealGas = GasModel::kRealGas;

template <double (*Factor)(double, double, GasModel)>
void BM_Factor(benchmark::State& state) {
  const double pressureKpa = static_cast<double>(state.range(0)) * 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Factor(pressureKpa, FillTemperature, kRealGas));
  }
}

void BM_MixtureCompressibility(benchmark::State& state) {
  const double pressureKpa = static_cast<double>(state.range(0)) * 100;
  for (auto _ : state) {
    // Trimix 18/45: all three gases evaluated.
    benchmark::DoNotOptimize(
        MixtureCompressibility(pressureKpa, FillTemperature, {0.18, 0.45, 0.37}, kRealGas));
  }
}

// Pressures in bar: the surface, and the three working pressures of blending cylinders.
void BlendingPressuresBar(benchmark::internal::Benchmark* b) {
  for (int bar : {1, 100, 200, 300}) b->Arg(bar);
}

BENCHMARK(BM_Factor<CompressibilityHelium>)
    ->Name("CompressibilityHelium")
    ->Apply(BlendingPressuresBar);
BENCHMARK(BM_Factor<CompressibilityOxygen>)
    ->Name("CompressibilityOxygen")
    ->Apply(BlendingPressuresBar);
BENCHMARK(BM_Factor<CompressibilityNitrogen>)
    ->Name("CompressibilityNitrogen")
    ->Apply(BlendingPressuresBar);
BENCHMARK(BM_MixtureCompressibility)->Name("MixtureCompressibility")->Apply(BlendingPressuresBar);

}  // namespace
}  // namespace korval::gas
