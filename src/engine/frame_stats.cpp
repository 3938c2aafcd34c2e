/*
 * Sums the drawn frames' times and counts them in buckets whose upper edges grow by a fixed ratio,
 * so the mean comes from the total, while a percentile walks the buckets upwards until enough
 * frames are counted.
 */
#include "engine/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cw {

void FrameStats::drawn(double seconds, bool presented) {
  ++drawn_;
  if (presented) ++presented_;
  seconds = std::max(seconds, 0.0);
  total_ += seconds;
  // Bucket i holds times up to kLowest * kGrowth^i.
  double i = seconds <= kLowest ? 0 : std::ceil(std::log(seconds / kLowest) / std::log(kGrowth));
  // The cap is applied while the index is still a double, so an overlong time lands in the last
  // bucket. A time of 1.005 millionths gives about 0.5, rounded up to bucket 1.
  ++buckets_[static_cast<size_t>(std::min(i, static_cast<double>(kBuckets - 1)))];
}

double FrameStats::mean_seconds() const { return drawn_ > 0 ? total_ / static_cast<double>(drawn_) : 0; }

double FrameStats::percentile_seconds(double p) const {
  if (drawn_ == 0) return 0;
  // The smallest time that at least p percent of the frames stay within.
  auto needed = static_cast<std::int64_t>(std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(drawn_)));
  // At p = 0 the rounding gives 0, which even an empty first bucket would meet.
  needed = std::max<std::int64_t>(needed, 1);
  std::int64_t seen = 0;
  for (size_t i = 0; i < kBuckets; ++i) {
    seen += buckets_[i];
    if (seen >= needed) return kLowest * std::pow(kGrowth, static_cast<double>(i));
  }
  return kLowest * std::pow(kGrowth, static_cast<double>(kBuckets - 1));
}

std::string FrameStats::report() const {
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "frames stepped %lld, drawn %lld, presented %lld; drawn frame mean %.3f ms, 99th percentile %.3f ms",
                static_cast<long long>(stepped_), static_cast<long long>(drawn_), static_cast<long long>(presented_),
                mean_seconds() * 1000, percentile_seconds(99) * 1000);
  return buf;
}

}  // namespace cw
