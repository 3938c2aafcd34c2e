// What a run's frame loop did, for --stats: frames stepped (the rules ran),
// drawn (the draw list was made and weighed) and presented (rendered and
// shown), and how long a drawn frame took, stepping and rendering included.
// Times go into buckets 1% wide, so a run of any length keeps a flat memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cw {

class FrameStats {
 public:
  void stepped() { ++stepped_; }
  void drawn(double seconds, bool presented);

  std::int64_t stepped_frames() const { return stepped_; }
  std::int64_t drawn_frames() const { return drawn_; }
  std::int64_t presented_frames() const { return presented_; }
  // Of the drawn frames, in seconds; 0 when none was drawn. The percentile
  // is the upper edge of its bucket: at most 1% above the true value.
  double mean_seconds() const;
  double percentile_seconds(double p) const;
  // One line: "frames stepped 3600, drawn 3600, presented 1; drawn frame
  // mean 0.210 ms, 99th percentile 0.480 ms".
  std::string report() const;

 private:
  static constexpr double kLowest = 1e-6;  // a second's millionth
  static constexpr double kGrowth = 1.01;
  static constexpr size_t kBuckets = 2100;  // up to about 20 minutes

  std::int64_t stepped_ = 0, drawn_ = 0, presented_ = 0;
  double total_ = 0;
  std::array<std::uint32_t, kBuckets> buckets_{};
};

}  // namespace cw
