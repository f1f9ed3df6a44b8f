// FrameTimes: the wall-clock times of a run of frames, kept as a histogram of 1 % steps from
// 0.01 µs to 10 s, so that a run of any length takes the same memory (the soak measures its own
// memory too). The
// median shows the usual frame, which a single heavy one (the frame that builds the next map)
// does not move; the mean and the total carry every frame's work.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

class FrameTimes {
public:
  void Add(double seconds) {
    const double steps = std::log(std::max(seconds, kLowestSeconds) / kLowestSeconds) / std::log(kStep);
    ++bins_[std::min(static_cast<std::size_t>(steps), kBins - 1)];
    ++count_;
    totalSeconds_ += seconds;
  }
  void Add(const FrameTimes& other) {
    for (std::size_t i = 0; i < kBins; ++i) bins_[i] += other.bins_[i];
    count_ += other.count_;
    totalSeconds_ += other.totalSeconds_;
  }
  void Clear() { *this = FrameTimes(); }

  long count() const { return count_; }
  double MeanMicroseconds() const { return Tenths(totalSeconds_ * 1e6 / static_cast<double>(std::max(count_, 1L))); }
  double TotalMilliseconds() const { return Tenths(totalSeconds_ * 1e3); }
  // The middle of the bin that holds the middle frame, within half a percent.
  double MedianMicroseconds() const {
    long seen = 0;
    for (std::size_t i = 0; i < kBins; ++i) {
      seen += bins_[i];
      if (2 * seen > count_) return Tenths(kLowestSeconds * std::pow(kStep, static_cast<double>(i) + 0.5) * 1e6);
    }
    return 0;
  }

private:
  static constexpr double kLowestSeconds = 1e-8;
  static constexpr double kStep = 1.01;
  static constexpr std::size_t kBins = 2100;  // 1.01^2100 > 1e9: up to 10 s
  static double Tenths(double value) { return std::round(value * 10) / 10; }

  std::array<long, kBins> bins_{};
  long count_ = 0;
  double totalSeconds_ = 0;
};
