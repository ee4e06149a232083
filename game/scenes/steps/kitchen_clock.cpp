/*
 * Composes the timed actions that dim the screen, run the clock, ring it and hide both again.
 * `rest` and `cook` only return an action, and nothing shows until a node runs it. The food layers
 * fade on their own, beside that action.
 */
#include "game/scenes/steps/kitchen_clock.h"

namespace whisk {
namespace {

Action setVisible(Node& node, bool visible) {
  return call([&node, visible] { node.visible = visible; });
}

}  // namespace

KitchenClock::KitchenClock(Node& scene, int dimZ, int clockZ)
    : dimSprite(addStretched(scene, "black_screen.png", board(512, 384), dimZ)),
      clockSkeleton(
          addProp<Skeleton>(scene, board(381, 254), clockZ, "clock_animation.json", "clock_animation.atlas")) {
  dimSprite.opacity = 150;
  dimSprite.visible = clockSkeleton.visible = false;
}

Action KitchenClock::rest(Change change) const {
  return sequence(setVisible(dimSprite, true), wait(0.1f), setVisible(clockSkeleton, true), tick(std::move(change)),
                  wait(4.0f), ring(), wait(3.0f), setVisible(clockSkeleton, false), setVisible(dimSprite, false));
}

Action KitchenClock::cook(Change change) const {
  // The ring comes 3.7 s after the ticking starts, so the 4 s fades end 0.3 s into it; in `rest`
  // the two coincide.
  return sequence(setVisible(dimSprite, true), setVisible(clockSkeleton, true), wait(1.0f), tick(std::move(change)),
                  wait(3.7f), ring(), wait(3.1f), setVisible(clockSkeleton, false), wait(0.1f),
                  setVisible(dimSprite, false));
}

Action KitchenClock::tick(Change change) const {
  // Captures the skeleton and not `this`, so the action needs the nodes to live on, but not this
  // object.
  return call([&clock = clockSkeleton, change = std::move(change)] {
    clock.play("clock_1");
    loopSound(clock, "clock_run.mp3");
    for (Node& layer : change.appear) layer.run(fadeTo(4.0f, 255));
    for (Node& layer : change.vanish) layer.run(fadeTo(4.0f, 0));
  });
}

Action KitchenClock::ring() const {
  return call([&clock = clockSkeleton] {
    clock.play("clock_2");
    // Ends the looping tick. It has to precede the next line, or it would cut off the ring too.
    audio().stopEffects();
    audio().play("clock_time_out.mp3");
  });
}

}  // namespace whisk
