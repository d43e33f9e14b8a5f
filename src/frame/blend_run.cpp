/*
 * Clears a run's later results, keeping its dive, and picks the depth for fills.
 */
#include "frame/blend_run.h"

namespace korval::frame {

void ResetFillResults(BlendRun& run) {
  run.AlternativeDefined = 0;
  run.FillDone = 0;
  run.BottleState = 0;
}

double FillDepthMetres(const BlendRun& run) {
  return run.DiveDefined == 1 ? run.dive.depthMetres : 0.0;
}

}  // namespace korval::frame
