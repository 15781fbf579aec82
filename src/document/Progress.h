#pragma once

#include <functional>

namespace document {

// The load's progress bar: a floating value that only ever steps forward and
// never reaches its maximum, so the bar stays visibly "in progress".
class Progress {
public:
  explicit Progress(double maximum = 1000.0) : maximum_(maximum) {}

  // Adds n while the maximum stays strictly above the new value.
  void advanceProgress(double n);
  void reset() { value_ = 0.0; }

  double value() const { return value_; }
  double maximum() const { return maximum_; }

private:
  double maximum_;
  double value_ = 0.0;
};

// How decoding reports its steps; the window forwards them to its bar.
using ProgressStep = std::function<void(int n)>;

} // namespace document
