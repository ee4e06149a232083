#pragma once

#include <vector>

#include "engine/geometry.h"

namespace engine {

inline constexpr Rect kUnitSquare{0, 0, 1, 1};

constexpr Rect whole(Size size) { return {0, 0, size.width, size.height}; }
/// 0 for a rectangle that is inside out or not made of numbers.
constexpr float area(Rect rect) { return rect.width > 0 && rect.height > 0 ? rect.width * rect.height : 0; }

/// Has no area if the two do not overlap.
constexpr Rect overlap(Rect a, Rect b) {
  return Rect::between({std::max(a.x, b.x), std::max(a.y, b.y)},
                       {std::min(a.right(), b.right()), std::min(a.top(), b.top())});
}

constexpr Rect enclosing(Rect a, Rect b) {
  return Rect::between({std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

/// The map from the unit square to a rectangle.
constexpr Transform onto(Rect rect) { return {{rect.width, 0}, {0, rect.height}, {rect.x, rect.y}}; }

/// A part of the plane, as rectangles that do not overlap.
using Region = std::vector<Rect>;

/// Takes a rectangle out of a region.
inline void cut(Region& region, Rect hole) {
  for (std::size_t index = region.size(); index-- > 0;) {
    const Rect rect = region[index];
    const Rect gone = overlap(rect, hole);
    if (area(gone) == 0) continue;
    region.erase(region.begin() + index);
    for (const Rect rest : {Rect::between({rect.x, rect.y}, {rect.right(), gone.y}),
                            Rect::between({rect.x, gone.top()}, {rect.right(), rect.top()}),
                            Rect::between({rect.x, gone.y}, {gone.x, gone.top()}),
                            Rect::between({gone.right(), gone.y}, {rect.right(), gone.top()})}) {
      if (area(rest) > 0) region.push_back(rest);
    }
  }
}

}  // namespace engine
