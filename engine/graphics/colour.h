#pragma once

namespace engine {

/// Each channel is from 0 to 1.
struct Colour {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 1;
};

inline constexpr Colour kWhite{1, 1, 1, 1};

/// How a sprite meets what has been drawn before it.
enum class Blend {
  Over,
  /// Leaves only (1 - its alpha) of what was there.
  Erase,
};

/// Which channels a drawing may change.
enum class Channels { All, AlphaOnly };

}  // namespace engine
