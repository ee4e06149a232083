#pragma once

#include "tests/support/game_rig.h"

namespace whisk::test {

/// A finger on the screen. It stays inside the screen, moves at a child's speed, and never comes down on anything
/// that would leave the dish. Every touch takes a frame.
class Finger {
 public:
  Finger(GameRig& game, int number) : rig(game), id(number) {}

  /// The one dish whose button may be pressed.
  Dish dish = Dish::None;

  /// Returns false, having only let a frame pass, if the point is forbidden.
  bool press(Vec2 point);
  /// Moves for one frame. Returns whether it is there.
  bool moveTowards(Vec2 goal);
  void slideTo(Vec2 goal);
  void lift();
  /// Leaves the finger down for the game for good, and goes on as the finger with this number.
  void loseLift(int newNumber);
  void tap(Vec2 point);
  bool down() const { return place.has_value(); }
  int number() const { return id; }

 private:
  bool leavesDish(Vec2 point) const;

  GameRig& rig;
  int id;
  std::optional<Vec2> place;
};

Rect wholeScreen();
/// The middle of a node, on the screen.
inline Vec2 middleOf(const Node& node) { return node.toScreen()(node.centre()); }

}  // namespace whisk::test
