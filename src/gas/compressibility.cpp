#include "gas/compressibility.h"

#include <bit>
#include <cmath>

#include "gas/calc_error.h"

namespace korval::gas {
namespace {

// The equation of state is solved until it gives back the cylinder pressure to within this.
constexpr double kPressureToleranceKpa = 0.01;

// Where one gas's volume iteration stands between passes.
struct VolumeIteration {
  double V = 0;  // the volume the next pass evaluates the equation at
  double Z = 1;  // the factor of the last volume evaluated
  // Far above blending pressures the volumes fall into a cycle of two, four or eight values
  // and the tolerance is never met. The passes are deterministic, so a volume that comes
  // back exactly to an earlier one proves such a cycle; comparing with a checkpoint that is
  // moved after 1, 2, 4, 8... passes catches a cycle of any length soon after it starts.
  double checkpoint = 0;
  int sinceCheckpoint = 0;
  int checkpointSpan = 1;
};

// The volume every gas starts from: the one it would take if it were ideal. It depends on
// neither the gas nor its constants, so neither do the faults it can raise.
[[gnu::always_inline]] inline VolumeIteration StartVolumeIteration(double P, double T) {
  if (!std::isfinite(P) || !std::isfinite(T)) throw CalcError(CalcFault::kInvalidOperation);
  VolumeIteration it;
  it.V = Divide(GasConstant * T, P);
  it.checkpoint = it.V;
  return it;
}

// Two gases' values side by side, one in each lane. Each operation on lanes is the same
// IEEE operation on each lane as on a single double, rounded the same way, so a gas's
// figures do not depend on whether it is computed alone or beside another gas; what changes
// is that one division instruction divides for two gases.
using Lanes = double __attribute__((vector_size(16)));
using LaneMask = decltype(Lanes{} < Lanes{});  // all bits set in a lane where a test holds

// The constants of the gases in a pair of lanes.
struct LaneConstants {
  Lanes A0;
  Lanes a;
  Lanes B0;
  Lanes b;
  Lanes c;
};

double Abs(double value) {
  return std::fabs(value);
}
Lanes Abs(Lanes value) {
  const LaneMask sign = std::bit_cast<LaneMask>(Lanes{-0.0, -0.0});
  return std::bit_cast<Lanes>(std::bit_cast<LaneMask>(value) & ~sign);
}

bool Any(LaneMask mask) {
  return (mask[0] | mask[1]) != 0;
}

// `ifSet` in the lanes of `mask`, `otherwise` in the others.
Lanes Select(LaneMask mask, Lanes ifSet, Lanes otherwise) {
  return std::bit_cast<Lanes>((std::bit_cast<LaneMask>(ifSet) & mask) |
                              (std::bit_cast<LaneMask>(otherwise) & ~mask));
}

// The checks of a pass as the fill arithmetic makes them everywhere: the first division or
// result that fails throws its CalcError.
struct ThrowAtFirstFault {
  static double Div(double a, double b) { return Divide(a, b); }
  static double Fin(double value) { return Finite(value); }
};

// The same operations on lanes, unchecked: a pass of lanes has no branch per operation, and
// whether it met a fault is told afterwards from its results alone (NotFinite below).
struct Unchecked {
  template <class Dividend, class Divisor>
  static Lanes Div(Dividend a, Divisor b) {
    return a / b;
  }
  static Lanes Fin(Lanes value) { return value; }
};

// The lanes that hold an infinite or invalid value: x - x is exactly 0 for a finite x, and
// invalid for any other.
LaneMask NotFinite(Lanes value) {
  return (value - value) != 0;
}

template <class Num>
struct PressureAndFactor {
  Num Pc;  // the pressure the equation of state gives at the volume
  Num Z;   // the compressibility factor there
};

// The Beattie - Bridgeman equation of state at molar volume V: the single place it is
// written, for one gas (doubles) and for two gases at once (lanes), each operation in the
// order written.
template <class Num, class Gas, class Checks>
[[gnu::always_inline]] inline PressureAndFactor<Num> EquationOfState(double T, const Gas& gas,
                                                                     Num V, Checks& checks) {
  const double R = GasConstant;
  const Num A = gas.A0 * (1 - checks.Div(gas.a, V));
  const Num B = gas.B0 * (1 - checks.Div(gas.b, V));
  const Num epsilon = checks.Div(gas.c, V * T * T * T);
  const Num Pc =
      checks.Fin(checks.Div(R * T * (1 - epsilon) * (V + B), V * V) - checks.Div(A, V * V));
  const Num Z = checks.Div(Pc * V, R * T);
  return {Pc, Z};
}

// Whether the equation has given back the cylinder pressure closely enough to stop.
template <class Num>
[[gnu::always_inline]] inline auto Settled(double P, Num Pc) {
  return Abs(P - Pc) < kPressureToleranceKpa;
}

// The volume at which factor Z would give the cylinder pressure: V * Pc / P.
template <class Num, class Checks>
[[gnu::always_inline]] inline Num NextVolume(double P, double T, Num Z, Checks& checks) {
  const double R = GasConstant;
  return checks.Div(Z * R * T, P);
}

enum class PassOutcome { kGoOn, kSettled, kCycle };

// One pass of the fixed-point iteration for one gas.
[[gnu::always_inline]] inline PassOutcome VolumePass(double P, double T,
                                                     const BeattieBridgemanConstants& gas,
                                                     VolumeIteration& it) {
  ThrowAtFirstFault checks;
  const PressureAndFactor<double> at = EquationOfState(T, gas, it.V, checks);
  it.Z = at.Z;
  if (Settled(P, at.Pc)) return PassOutcome::kSettled;
  it.V = NextVolume(P, T, at.Z, checks);
  if (it.V == it.checkpoint) return PassOutcome::kCycle;
  if (++it.sinceCheckpoint == it.checkpointSpan) {
    it.checkpoint = it.V;
    it.sinceCheckpoint = 0;
    it.checkpointSpan *= 2;
  }
  return PassOutcome::kGoOn;
}

// The iteration of one gas from pass `pass` on, `it` standing where the passes before it
// left it.
[[gnu::always_inline]] inline CompressibilitySolution FinishSolve(
    double P, double T, const BeattieBridgemanConstants& gas, VolumeIteration it, int pass) {
  for (; pass <= kMaxVolumePasses; ++pass) {
    switch (VolumePass(P, T, gas, it)) {
      case PassOutcome::kGoOn:
        break;
      case PassOutcome::kSettled:
        return {it.Z, pass};
      case PassOutcome::kCycle:
        throw CalcError(CalcFault::kDidNotSettle);
    }
  }
  throw CalcError(CalcFault::kDidNotSettle);
}

// The factors of N gases (2 or 3, helium before oxygen before nitrogen) at the same pressure
// and temperature, each exactly as BeattieBridgemanSolve finds it, passes included. Every
// pass of one gas is a chain of divisions, each waiting for the one before, and the gases do
// not depend on each other: so the gases are iterated in one loop, two to a pair of lanes,
// and the processor works on all of their chains at once instead of waiting out each gas's
// chain in turn. Each gas keeps its own volume and checkpoint and stops at its own pass; as
// all start together, the loop's pass number is every running gas's pass count, and the
// checkpoints of all gases move after the same passes.
//
// The passes of lanes are unchecked, and of their results only Z and the next volume are
// tested. In IEEE arithmetic a sum, difference, product or quotient with an infinite or
// invalid operand is itself infinite or invalid (inf * 0 and inf - inf are invalid), save a
// finite value divided by an infinite one. Every other quotient of a pass, and Pc, reaches Z
// through such operations and never as a divisor: the divisors are made of the volume, the
// pressure and the temperature alone, which are finite. A divisor of 0 makes its quotient
// infinite or invalid. So Z is finite exactly when no Divide or Finite up to it would have
// thrown, and the next volume likewise for its own division.
//
// A pass in which a gas still running meets a fault or a cycle is not kept: from that pass
// on, the gases still running are finished one after the other, helium first, each by the
// single-gas iteration, which throws at the first fault. So the mix fails with the very fault
// the solve of one gas after the other meets first: that of the first gas, in the order
// above, that fails.
template <int N>
void SolveSideBySide(double P, double T, const BeattieBridgemanConstants* const (&gases)[N],
                     double (&z)[N]) {
  static_assert(N == 2 || N == 3);
  constexpr int kPairs = (N + 1) / 2;
  const VolumeIteration start = StartVolumeIteration(P, T);
  struct Pair {
    LaneConstants gas;
    Lanes V;
    Lanes Z;
    Lanes checkpoint;
    LaneMask running;
  } pairs[kPairs];
  for (int p = 0; p < kPairs; ++p) {
    // A lane beyond the last gas repeats the last gas, so that it computes nothing new, and
    // is never running.
    const BeattieBridgemanConstants& g0 = *gases[2 * p];
    const BeattieBridgemanConstants& g1 = *gases[2 * p + 1 < N ? 2 * p + 1 : N - 1];
    pairs[p].gas = LaneConstants{Lanes{g0.A0, g1.A0}, Lanes{g0.a, g1.a}, Lanes{g0.B0, g1.B0},
                                 Lanes{g0.b, g1.b}, Lanes{g0.c, g1.c}};
    pairs[p].V = Lanes{start.V, start.V};
    pairs[p].Z = Lanes{start.Z, start.Z};
    pairs[p].checkpoint = pairs[p].V;
    pairs[p].running = LaneMask{-1, 2 * p + 1 < N ? -1 : 0};
  }
  int sinceCheckpoint = 0;
  int checkpointSpan = 1;
  int pass = 1;
  for (; pass <= kMaxVolumePasses; ++pass) {
    PressureAndFactor<Lanes> at[kPairs];
    LaneMask settled[kPairs];
    Lanes next[kPairs];
    LaneMask handOver{};
#pragma GCC unroll 2
    for (int p = 0; p < kPairs; ++p) {
      Unchecked checks;
      at[p] = EquationOfState(T, pairs[p].gas, pairs[p].V, checks);
      settled[p] = Settled(P, at[p].Pc);
      next[p] = NextVolume(P, T, at[p].Z, checks);
      // A gas that has settled does not go on to its next volume, so only the others' next
      // volumes count.
      const LaneMask goesOnBadly =
          ~settled[p] & (NotFinite(next[p]) | (next[p] == pairs[p].checkpoint));
      handOver |= pairs[p].running & (NotFinite(at[p].Z) | goesOnBadly);
    }
    if (Any(handOver)) break;
    LaneMask anyRunning{};
#pragma GCC unroll 2
    for (int p = 0; p < kPairs; ++p) {
      Pair& pair = pairs[p];
      const LaneMask stopping = pair.running & settled[p];
      if (Any(stopping)) {
        pair.Z = Select(stopping, at[p].Z, pair.Z);
        pair.running &= ~settled[p];
        // A gas that has stopped stays at its last volume, where nothing fails.
        pair.V = Select(pair.running, next[p], pair.V);
      } else {
        pair.V = next[p];
      }
      anyRunning |= pair.running;
    }
    if (!Any(anyRunning)) break;
    if (++sinceCheckpoint == checkpointSpan) {
      for (Pair& pair : pairs) pair.checkpoint = pair.V;
      sinceCheckpoint = 0;
      checkpointSpan *= 2;
    }
  }
  for (int k = 0; k < N; ++k) {
    const Pair& pair = pairs[k / 2];
    const int lane = k % 2;
    if (pair.running[lane]) {
      const VolumeIteration it{pair.V[lane], pair.Z[lane], pair.checkpoint[lane], sinceCheckpoint,
                               checkpointSpan};
      z[k] = FinishSolve(P, T, *gases[k], it, pass).Z;
    } else {
      z[k] = pair.Z[lane];
    }
  }
}

}  // namespace

CompressibilitySolution BeattieBridgemanSolve(double pressureKpa, double temperatureK,
                                              const BeattieBridgemanConstants& gas) {
  return FinishSolve(pressureKpa, temperatureK, gas,
                     StartVolumeIteration(pressureKpa, temperatureK), 1);
}

double CompressibilityHelium(double pressureKpa, double temperatureK, int gasModel) {
  if (gasModel == kIdealGasModel) return 1.0;
  return BeattieBridgemanSolve(pressureKpa, temperatureK, kHeliumConstants).Z;
}

double CompressibilityOxygen(double pressureKpa, double temperatureK, int gasModel) {
  if (gasModel == kIdealGasModel) return 1.0;
  return BeattieBridgemanSolve(pressureKpa, temperatureK, kOxygenConstants).Z;
}

double CompressibilityNitrogen(double pressureKpa, double temperatureK, int gasModel) {
  if (gasModel == kIdealGasModel) return 1.0;
  return BeattieBridgemanSolve(pressureKpa, temperatureK, kNitrogenConstants).Z;
}

double MixtureCompressibility(double pressureKpa, double temperatureK, double fHe, double fO2,
                              double fN2, int gasModel) {
  if (!std::isfinite(fHe) || !std::isfinite(fO2) || !std::isfinite(fN2)) {
    throw CalcError(CalcFault::kInvalidOperation);
  }
  // A gas the mix does not hold adds nothing, so its factor is not evaluated: a helium fill
  // far above blending pressures must not fail because the oxygen it does not contain would
  // not settle there.
  const double fractions[3] = {fHe, fO2, fN2};
  const BeattieBridgemanConstants* const allGases[3] = {&kHeliumConstants, &kOxygenConstants,
                                                        &kNitrogenConstants};
  double z[3] = {1.0, 1.0, 1.0};
  if (gasModel != kIdealGasModel) {
    const BeattieBridgemanConstants* held[3];
    double* heldZ[3];
    int count = 0;
    for (int k = 0; k < 3; ++k) {
      if (fractions[k] == 0) continue;
      held[count] = allGases[k];
      heldZ[count] = &z[k];
      ++count;
    }
    if (count == 1) {
      *heldZ[0] = BeattieBridgemanSolve(pressureKpa, temperatureK, *held[0]).Z;
    } else if (count == 2) {
      const BeattieBridgemanConstants* const gases[2] = {held[0], held[1]};
      double found[2];
      SolveSideBySide(pressureKpa, temperatureK, gases, found);
      *heldZ[0] = found[0];
      *heldZ[1] = found[1];
    } else if (count == 3) {
      SolveSideBySide(pressureKpa, temperatureK, allGases, z);
    }
  }
  const double he = fHe == 0 ? 0.0 : fHe * z[0];
  const double o2 = fO2 == 0 ? 0.0 : fO2 * z[1];
  const double n2 = fN2 == 0 ? 0.0 : fN2 * z[2];
  return Finite(he + o2 + n2);
}

double MolarDensity(double pressureKpa, double temperatureK, double z) {
  if (!std::isfinite(pressureKpa) || !std::isfinite(temperatureK) || !std::isfinite(z)) {
    throw CalcError(CalcFault::kInvalidOperation);
  }
  return Divide(Divide(pressureKpa, GasConstant * temperatureK), z);
}

double MixMolarDensity(double pressureKpa, double temperatureK, double fHe, double fO2, double fN2,
                       int gasModel) {
  return MolarDensity(pressureKpa, temperatureK,
                      MixtureCompressibility(pressureKpa, temperatureK, fHe, fO2, fN2, gasModel));
}

}  // namespace korval::gas
