/*
 * Supplies the movements, bursts and sounds that scenes share. Most functions start actions on the
 * given node and return at once; others return an action for the caller to run. Actions capture
 * nodes by reference, so those nodes must outlive them.
 */
#include "game/common/effects.h"

namespace whisk {
namespace {

/// From a node's place on the screen to its place beyond a side.
Vec2 wayOut(ScreenSide side) {
  switch (side) {
    case ScreenSide::Left:
      return board(-1000, 0);
    case ScreenSide::Right:
      return board(1000, 0);
    case ScreenSide::Bottom:
      return board(0, -1000);
    case ScreenSide::Top:
      return board(0, 1000);
  }
  return {};
}

// Wobbles for one second, swapping the stretched axis. With factor 1 and `minscale1` 1.5, it
// swings between 1.5 and 1.65 and rests at 1.5.
void jelly(Node& node, float restFactor) {
  const float rest = restFactor * minscale1;
  const float wide = (restFactor + 0.1f) * minscale1;
  node.run(sequence(scaleTo(0.2f, {wide, rest}), scaleTo(0.2f, {rest, wide}), scaleTo(0.2f, wide),
                    scaleTo(0.2f, {wide, rest}), scaleTo(0.2f, rest)));
}

}  // namespace

// Jumps at once, without an action, so that `CommonEntryEffect` with the same side can bring the
// node back by the opposite move.
void CommonExitEffect(Node& node, ScreenSide side) { node.position += wayOut(side); }

void CommonEntryEffect(Node& node, ScreenSide side, bool bounce) {
  node.run(sequence(wait(0.2f), easeBackInOut(moveBy(1.0f, wayOut(side) * -1)), wait(0.2f), call([&node, bounce] {
                      if (bounce) node.run(pulse(0.1f, node.scale.x - 0.05f, node.scale.x));
                    })));
}

void CommonExitWithEffect(Node& node, ScreenSide side) { node.run(moveBy(0.8f, wayOut(side))); }

void EffectMove(Node& node) {
  // Both ends are fixed now, from the present position; a node moved later is pulled back to them.
  node.run(forever(sequence(moveTo(0.5f, node.position + Vec2{2, -2}), moveTo(0.5f, node.position))));
}

Action popIn() { return sequence(scaleTo(0.5f, 1.1f), pulse(0.2f, 0.95f, 1)); }

void EffectUsedScale(Node& node) { node.run(popIn()); }

void EffectSpoon(Node& node) { node.run(forever(sequence(pulse(0.2f, {1, 0.95f}, {0.95f, 1}), scaleTo(0.2f, 1)))); }

void EffectSpoonStop(Node& node, bool rebob) {
  // Ends every action of the node, not just the spoon's.
  node.stopActions();
  node.scale = 1;
  if (rebob) EffectMove(node);
}

void JallyEffet(Node& node) { jelly(node, 1); }

void JallyEffet1(Node& node) { jelly(node, 1.5f); }

Action pulse(float seconds, Scale out, Scale back) { return sequence(scaleTo(seconds, out), scaleTo(seconds, back)); }

Particles& addBurst(Node& parent, std::string_view file, Vec2 point) {
  auto& burst = parent.add<Particles>(file);
  burst.position = point;
  // A layer's space is the screen's; inside a sprite, the parent's scale already applies.
  if (dynamic_cast<Layer*>(&parent)) burst.scale = minscale1;
  return burst;
}

Particles& starBurst(Node& parent, Vec2 point) {
  audio().play("particle.mp3");
  Particles& stars = addBurst(parent, "starSuccess.plist", point);
  stars.globalZ = 1;
  return stars;
}

void Particle(Node& parent, Vec2 point) {
  starBurst(parent, point);
  Apprication();
}

Action shakeTwice(Particles& stream, Vec2 down, Vec2 up) {
  const auto shakeOn = [&stream] {
    loopSound(stream, "add_powder.mp3");
    stream.restart();
  };
  const auto shakeOff = [&stream] {
    stream.stop();
    audio().stopEffects();
  };
  // Takes 2 * (0.2 + 0.3) = 1 second.
  return repeat(2, sequence(call(shakeOn), moveTo(0.2f, down), call(shakeOff), moveTo(0.3f, up)));
}

// The bottle must have a parent whose space is the screen's, since the burst is placed there by a
// screen position. The result is the time until all is over: 0.5 to arrive, 1 to shake, 0.2 to
// wait, 0.7 to return and 0.8 to leave make 3.2 seconds, and 0.1 is to spare.
float BottleUsed(Node& bottle, Vec2 pourPoint, Particles& stream, Node& target, Vec2 home) {
  const auto finish = [&bottle, &stream, &target, home] {
    stream.scale = 0;
    Particle(*bottle.parent(), target.screenPosition());
    bottle.run(sequence(rotateTo(0.1f, 0), jumpTo(0.5f, home, 150)));
    // Waits out the return, which takes 0.1 + 0.5 seconds, so that the two moves do not overlap.
    bottle.after(0.7f, [&bottle] { CommonExitWithEffect(bottle, ScreenSide::Right); });
  };
  bottle.run(sequence(together(rotateTo(0.5f, -130), jumpTo(0.5f, pourPoint, 100)),
                      shakeTwice(stream, pourPoint, pourPoint + board(30, 30)), wait(0.2f), call(finish)));
  // The fade begins as the bottle arrives and ends with the shaking, at 1.5 seconds.
  target.run(sequence(wait(0.5f), fadeTo(1.0f, 255)));
  return 3.3f;
}

}  // namespace whisk
