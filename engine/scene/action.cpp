/*
 * Builds actions as closures that carry their own progress. Each call gets the seconds that have
 * passed and returns nothing while the action goes on, or the seconds left over once it has ended.
 * Tweens turn time into progress and hand it to a change that is set up on the first call;
 * sequence, together and forever pass time to their parts and use what is left over.
 */
#include "engine/scene/action.h"

#include <utility>

#include "engine/scene/node.h"

namespace engine {
namespace {

/// Sums of frame times miss round numbers by a hair; that must not cost a frame.
constexpr double kHair = 1e-4;

Action instantly(std::function<void(Node&)> change) {
  return {[change = std::move(change)](Node& node, double seconds) -> Action::Rest {
    change(node);
    return seconds;
  }};
}

/// Follows `path`, an offset from the start, by adding each frame's share to wherever the node then is.
template <class Path>
Tween::Apply travel(Node& node, Path path) {
  // Whatever others have added since the last frame goes into the base. If this left the node at 5
  // and another move took it to 8, the base shifts by 3 and both moves count.
  return [&node, path, base = node.position, last = node.position](float progress) mutable {
    base += node.position - last;
    last = node.position = base + path(progress);
  };
}

auto arcs(Vec2 distance, float height, int jumps) {
  return [=](float progress) {
    // The phase runs from 0 to 1 in each jump, and 4 * phase * (1 - phase) peaks at 1 halfway.
    // With two jumps, progress 0.25 is the top of the first; progress 1 wraps to phase 0, on the
    // ground.
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.f);
    return distance * progress + Vec2{0, height * 4 * phase * (1 - phase)};
  };
}

// Sets the angle from its value at the start, so unlike moves, two turns of one angle that run
// together overwrite each other.
Tween::Apply turn(float& angle, float degrees) {
  return [&angle, from = angle, degrees](float progress) { angle = from + degrees * progress; };
}

// The second half mirrors the first, and they meet at 0.5. Progress 0.25 gives about -0.1, and
// 0.75 about 1.1.
float backInOut(float progress) {
  constexpr float kOvershoot = 1.70158f * 1.525f;
  const auto half = [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot) / 2; };
  return progress < 0.5f ? half(2 * progress) : 1 - half(2 - 2 * progress);
}

}  // namespace

Tween::operator Action() const {
  return {[tween = *this, apply = Apply(), elapsed = 0.0](Node& node, double passed) mutable -> Action::Rest {
    if (!apply) apply = tween.start(node);
    elapsed += passed;
    const bool ended = elapsed >= tween.seconds - kHair;
    // Elapsed can be a hair below zero, because a tween that ended early by kHair leaves a
    // negative rest to the next one. The last frame applies exactly 1, and a tween of no length
    // ends without reaching the division.
    apply(ended ? 1 : static_cast<float>(std::max(elapsed, 0.0) / tween.seconds));
    return ended ? Action::Rest(elapsed - tween.seconds) : std::nullopt;
  }};
}

Tween moveBy(float seconds, Vec2 distance) { return jumpBy(seconds, distance, 0); }

Tween moveTo(float seconds, Vec2 goal) { return jumpTo(seconds, goal, 0); }

Tween jumpBy(float seconds, Vec2 distance, float height, int jumps) {
  return {seconds, [=](Node& node) { return travel(node, arcs(distance, height, jumps)); }};
}

Tween jumpTo(float seconds, Vec2 goal, float height, int jumps) {
  // The distance is measured when the jump starts, not when it is built. Another move that runs
  // meanwhile shifts the landing point.
  return {seconds, [=](Node& node) { return travel(node, arcs(goal - node.position, height, jumps)); }};
}

Tween scaleTo(float seconds, Scale goal) {
  return {seconds, [goal](Node& node) {
            return [&node, from = node.scale, goal](float progress) {
              node.scale = {std::lerp(from.x, goal.x, progress), std::lerp(from.y, goal.y, progress)};
            };
          }};
}

Tween rotateBy(float seconds, float degrees) {
  return {seconds, [degrees](Node& node) { return turn(node.rotation, degrees); }};
}

Tween rotateTo(float seconds, float degrees) {
  return {seconds, [degrees](Node& node) {
            // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the rotation
            // jumps to -10, which looks the same, and ends on exactly 10.
            const float way = std::remainder(degrees - node.rotation, 360.f);
            return [&node, degrees, way](float progress) { node.rotation = degrees - way * (1 - progress); };
          }};
}

Tween swivelBy(float seconds, float degrees) {
  return {seconds, [degrees](Node& node) { return turn(node.swivel, degrees); }};
}

Tween fadeTo(float seconds, int opacity) {
  return {seconds, [opacity](Node& node) {
            return [&node, from = node.opacity, opacity](float progress) {
              node.opacity = static_cast<int>(std::lround(std::lerp(from, opacity, progress)));
            };
          }};
}

Tween wait(float seconds) {
  return {seconds, [](Node&) { return [](float) {}; }};
}

// The wrapped change gets progress below 0 and above 1, and has to bear it.
Tween easeBackInOut(Tween tween) {
  return {tween.seconds, [start = std::move(tween.start)](Node& node) {
            return [apply = start(node)](float progress) { apply(backInOut(progress)); };
          }};
}

Action call(std::function<void()> function) {
  return instantly([function = std::move(function)](Node&) { function(); });
}

Action show() {
  return instantly([](Node& node) { node.visible = true; });
}

Action hide() {
  return instantly([](Node& node) { node.visible = false; });
}

Action placeAt(Vec2 position) {
  return instantly([position](Node& node) { node.position = position; });
}

Action removeSelf() {
  return instantly([](Node& node) { node.remove(); });
}

Action sequence(std::vector<Action> actions) {
  return {[actions = std::move(actions), next = std::size_t{0}](Node& node, double seconds) mutable {
    Action::Rest rest = seconds;
    // An action that needs 0.04 of a frame's 0.1 seconds leaves 0.06 to the next in the same
    // frame. An empty sequence gives all its time back.
    while (rest && next < actions.size()) {
      rest = node.advance(actions[next], *rest);
      if (rest) ++next;
    }
    return rest;
  }};
}

Action together(std::vector<Action> actions) {
  return {[actions = std::move(actions)](Node& node, double seconds) mutable {
    double rest = seconds;
    for (Action& action : actions) {
      if (const auto own = node.advance(action, seconds)) {
        // The part that ends last leaves the least, and that is what the whole has left. Ended
        // parts are only marked here, as erasing them would upset the loop.
        rest = std::min(rest, *own);
        action.advance = nullptr;
      }
    }
    std::erase_if(actions, [](const Action& action) { return !action.advance; });
    return actions.empty() ? Action::Rest(rest) : std::nullopt;
  }};
}

Action repeat(int times, const Action& action) {
  return sequence(std::vector(static_cast<std::size_t>(times), action));
}

Action forever(Action action) {
  return {[fresh = action, round = std::move(action)](Node& node, double seconds) mutable -> Action::Rest {
    // Short rounds can repeat within a frame: with rounds of 0.02 seconds, a frame of 0.05 plays
    // two and starts a third with 0.01.
    while (const auto rest = node.advance(round, seconds)) {
      round = fresh;
      if (*rest >= seconds) break;  // A round that takes no time runs once a frame.
      seconds = *rest;
    }
    return std::nullopt;
  }};
}

}  // namespace engine
