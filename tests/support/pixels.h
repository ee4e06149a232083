#pragma once

#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include "engine/graphics/renderer.h"
#include "engine/runtime.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& stream, Pixel pixel) {
  return stream << '(' << +pixel.red << ", " << +pixel.green << ", " << +pixel.blue << ", " << +pixel.alpha << ')';
}

}  // namespace engine

namespace engine::test {

/// The largest difference between two pixels in any of red, green and blue.
inline int difference(Pixel a, Pixel b) {
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

/// A picture to be looked at, pixel by pixel.
struct Pixels {
  /// Draws the present frame.
  static Pixels ofFrame() {
    runtime().draw();
    return {runtime().renderer->readFrame()};
  }
  /// Reads a PNG or JPEG file; throws if it cannot.
  static Pixels ofFile(const std::filesystem::path& file) { return {readBitmap(file)}; }

  Size size() const { return bitmap.size(); }
  /// From the lower left; throws outside the picture.
  Pixel pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) throw std::out_of_range("no such pixel");
    return bitmap.row(y)[x];
  }
  Pixel pixel(Vec2 point) const { return pixel(static_cast<int>(point.x), static_cast<int>(point.y)); }

  Bitmap bitmap;
};

}  // namespace engine::test
