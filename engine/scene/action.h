#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

/// Something that a node does over time. Actions are values: a copy of one that has not run starts from the beginning.
struct Action {
  /// Once the action has ended, the seconds that it did not need.
  using Rest = std::optional<double>;

  /// Plays the next `seconds` of the action.
  std::function<Rest(Node&, double seconds)> advance;
};

/// A gradual change over a fixed time.
struct Tween {
  /// Shows the change at a progress from 0 to 1.
  using Apply = std::function<void(float progress)>;

  float seconds;
  /// Called when the tween starts, which is when it reads the node's state.
  std::function<Apply(Node&)> start;

  operator Action() const;
};

// Moves and jumps add to the node's position, so those that run together add up.
Tween moveBy(float seconds, Vec2 distance);
Tween moveTo(float seconds, Vec2 goal);
Tween jumpBy(float seconds, Vec2 distance, float height, int jumps = 1);
Tween jumpTo(float seconds, Vec2 goal, float height, int jumps = 1);
Tween scaleTo(float seconds, Scale goal);
Tween rotateBy(float seconds, float degrees);
/// Takes the shorter way round.
Tween rotateTo(float seconds, float degrees);
/// Turns the node about the vertical axis, like a revolving door.
Tween swivelBy(float seconds, float degrees);
Tween fadeTo(float seconds, int opacity);
Tween wait(float seconds);
/// Backs up before it sets off, and overshoots before it settles.
Tween easeBackInOut(Tween tween);

/// The function may stop actions, remove nodes (its own too) and replace the scene.
Action call(std::function<void()> function);
Action show();
Action hide();
Action placeAt(Vec2 position);
Action removeSelf();

/// One after another. Time left over by one goes to the next, so a long chain does not drift.
Action sequence(std::vector<Action> actions);
/// All at once, until the longest has ended.
Action together(std::vector<Action> actions);
Action repeat(int times, const Action& action);
Action forever(Action action);

template <class... More>
Action sequence(Action first, Action second, More&&... more) {
  return sequence({std::move(first), std::move(second), std::forward<More>(more)...});
}

template <class... More>
Action together(Action first, Action second, More&&... more) {
  return together({std::move(first), std::move(second), std::forward<More>(more)...});
}

}  // namespace engine
