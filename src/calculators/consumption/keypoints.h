// A dive profile as keypoints, and the gas it takes: the profile runs in straight segments
// from one keypoint to the next, and each segment breathes gas at its mean depth.
//
// Units: depths in metres, times in minutes since the start of the dive, rates in litres
// per minute at the surface, gas in litres at the surface. Nothing here touches the screen.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace korval::consumption {

// Where the diver is at a moment of the dive.
struct Keypoint {
  double depthMetres = 0.0;
  double timeMinutes = 0.0;  // accumulated since the start of the dive
};

// The keypoints of the program run: they outlive every visit to the calculator. Numbered
// from 1; the first is always at time 0.
class KeypointStore {
 public:
  static constexpr int kCapacity = 20;

  int Count() const { return count_; }
  // Sets the number of keypoints, 0 to kCapacity; those beyond the old count keep what
  // they held before.
  void SetCount(int count) { count_ = count; }
  Keypoint& At(int number) { return keypoints_.at(static_cast<std::size_t>(number - 1)); }
  const Keypoint& At(int number) const {
    return keypoints_.at(static_cast<std::size_t>(number - 1));
  }

 private:
  int count_ = 0;
  std::array<Keypoint, kCapacity> keypoints_{};
};

// The gas of one segment, from keypoint `from` to keypoint from + 1.
struct SegmentGas {
  int from = 0;
  double durationMinutes = 0.0;
  double gasLitres = 0.0;
};

struct GasConsumption {
  std::vector<SegmentGas> segments;
  double totalLitres = 0.0;
};

// The gas each segment of the stored profile takes at `rateLitresPerMinute`: the ambient
// pressure at the segment's mean depth (10 metres of water per bar, 1 bar at the surface)
// times the rate times the segment's duration; and their total. Nothing is checked: a
// segment whose time runs backwards gives a negative amount, which counts into the total.
// Fewer than two keypoints give no segment and a total of 0.
// Throws gas::CalcError when a figure overflows.
GasConsumption CalculateGas(const KeypointStore& store, double rateLitresPerMinute);

}  // namespace korval::consumption
