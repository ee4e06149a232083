#pragma once

#include "game/common/prelude.h"
#include "game/common/state.h"

/// Every screen is laid out on a board of 1024 by 768 points, which is stretched over the real screen.
namespace whisk {

inline constexpr Size kBoard{1024, 768};

/// Sets `scaleX1`, `scaleY1` and `minscale1`.
void fitBoardTo(Size screen);

/// Where a point of the board lies on the screen.
inline Vec2 board(float x, float y) { return {scaleX1 * x, scaleY1 * y}; }
inline Rect boardRect(float x, float y, float width, float height) {
  return {scaleX1 * x, scaleY1 * y, scaleX1 * width, scaleY1 * height};
}

/// A sprite that keeps its proportions, for a parent whose space is the screen's.
template <class T = Sprite, class... Arguments>
T& addProp(Node& parent, Vec2 position, int z, Arguments&&... arguments) {
  T& prop = parent.add<T>(std::forward<Arguments>(arguments)...);
  prop.position = position;
  prop.scale = minscale1;
  prop.z = z;
  return prop;
}

/// A sprite that is stretched with the board: a background, a table, a dim.
Sprite& addStretched(Node& parent, std::string_view file, Vec2 position = board(512, 384), int z = 0);

/// A sprite inside another, at a point of the parent's picture or else at its centre.
Sprite& addInside(Node& parent, std::string_view file, std::optional<Vec2> point = {}, int z = 0);
/// The same, hidden until its moment comes.
Sprite& addHidden(Node& parent, std::string_view file, std::optional<Vec2> point = {}, int z = 0);

}  // namespace whisk
