#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A source of chance. The same seed gives the same run.
class Random {
 public:
  explicit Random(std::uint32_t seed) : generator(seed) {}

  /// One of 0 … count - 1.
  int below(int count) { return std::uniform_int_distribution(0, count - 1)(generator); }
  float between(float low, float high) { return std::uniform_real_distribution(low, high)(generator); }

 private:
  std::mt19937 generator;
};

}  // namespace engine
