#include "calculators/consumption/keypoints.h"

#include "gas/calc_error.h"

namespace korval::consumption {

GasConsumption CalculateGas(const KeypointStore& store, double rateLitresPerMinute) {
  const double r = rateLitresPerMinute;
  GasConsumption result;
  for (int i = 1; i <= store.Count() - 1; ++i) {
    const Keypoint& a = store.At(i);
    const Keypoint& b = store.At(i + 1);
    SegmentGas segment;
    segment.from = i;
    // The mean depth of the segment is (a + b) / 2, so its ambient pressure is that / 10 + 1.
    segment.gasLitres = gas::Showable(((a.depthMetres + b.depthMetres) / 20 + 1) * r *
                                      (b.timeMinutes - a.timeMinutes));
    segment.durationMinutes = gas::Showable(b.timeMinutes - a.timeMinutes);
    result.segments.push_back(segment);
    result.totalLitres = gas::Showable(result.totalLitres + segment.gasLitres);
  }
  return result;
}

}  // namespace korval::consumption
