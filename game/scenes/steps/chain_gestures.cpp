/*
 * Plays what follows when a tool meets its target: pouring, emptying, shaking or stirring. The
 * first four gestures do their work in use(), as a timed chain from the drop to goOnAfter().
 * Stirring is different: being on the target does not end the drag, but each move there is
 * counted, and only the last stage drops the tool and lets the next step arrive.
 */
#include "game/scenes/steps/chain_gestures.h"

namespace whisk {

void PourChain::use() {
  const auto start = [this] {
    values.tool.startPouring();
    values.fills.run(scaleTo(2.0f, 1));
  };
  const auto stop = [this] {
    values.tool.stopPouring();
    values.tool.pourStream.visible = false;  // What is still in the air would swing round with the tool.
    tool.rotation = 0;
    tool.showHeld();
    if (values.poured) values.poured();
  };
  const auto leave = [this] {
    tool.leave();
    scene.DelayParticle();
    scene.goOnAfter(1.0f);
  };
  // The wait of 2.0 s equals the time in which start lets the layer grow. Change both together, or
  // the stream and the food no longer end at once.
  tool.run(sequence(poseAt(values.at, kLeap, -80), call(start), wait(2.0f), call(stop), jumpHome(), call(leave)));
}

void BagChain::use() {
  const auto start = [this] {
    values.bag.startPouring();
    values.fills.run(scaleTo(2.5f, 1));
  };
  const auto stop = [this] {
    values.bag.stopPouring();
    putAway(1.2f);
  };
  tool.run(sequence(poseAt(values.at, values.pose, -75), wait(0.5f), call(start), wait(2.5f), call(stop)));
}

void BowlChain::use() {
  const auto land = [this] {
    audio().stopEffects();  // First, or it would cut off the whoosh.
    audio().play("whoo_came.mp3");
    EffectUsedScale(values.fills);
    if (values.landed) values.landed();
    putAway(values.nextAfter);
  };
  tool.run(poseAt(scene.bowlPoint(), values.pose, 0));
  // The content runs its own sequence beside the bowl's, so it has to wait out the flight: with
  // kLeap it starts to slide at 1.0 + 0.5 = 1.5 s and lands at 3.0 s.
  values.bowl.content.run(sequence(wait(values.pose.seconds + 0.5f), moveBy(1.5f, board(0, -100)), hide(), call(land)));
}

void ShakerChain::use() {
  scene.goOnAfter(BottleUsed(tool, values.at, values.shaker.shakeStream, values.fills, scene.homePosition) +
                  values.nextAfter);
}

StirChain::StirChain(ChainStepScene& owner, Values given)
    : ChainDrag(owner, given.tool, given.target),
      values(std::move(given)),
      wobbler(values.wobbles ? *values.wobbles : values.mixture),
      wobblerPlace(wobbler.position) {
  tool.rest = values.spot;
  for (const Stage& stage : values.stages) preload(values.mixture, stage.picture);
}

void StirChain::hint() { tool.run(jumpTo(0.5f, values.spot, 100)); }

void StirChain::taken() {
  stirSoundId = loopSound(tool, "stir_1.mp3");
  EffectSpoon(wobbler);
}

void StirChain::drag(Vec2 point) {
  tool.showWorking();
  // A finger outside the reach leaves the tool where it was, but the move still counts if the tool
  // is on the target.
  if (values.reach.contains(point)) tool.position = point;
  if (!onTarget()) return;

  values.mixture.rotation += 5;
  for (Node& layer : values.ingredients) layer.rotation += 5;
  if (!count()) return;

  audio().stop(stirSoundId);
  stopWobbling();
  tool.showClosed();
  scene.drop();
  scene.TouchOff(3);
  scene.DelayParticle();
  scene.after(1.0f, [this] { tool.leave(); });
  scene.goOnAfter(1.0f + values.nextAfter);
}

// The count is compared before it is raised, so a stage at 4 takes effect on the fifth move. The
// search finds the first match, so the stages need different counts in rising order; with an empty
// list the stir would never end.
bool StirChain::count() {
  const auto stage = std::ranges::find(values.stages, stirCount++, &Stage::count);
  if (stage == values.stages.end()) return false;
  if (stage == values.stages.begin()) {
    for (Node& layer : values.ingredients) layer.opacity = 0;
    values.mixture.opacity = 255;
    if (values.blended) values.blended();
  }
  values.mixture.setPicture(stage->picture);
  if (std::next(stage) != values.stages.end()) return false;
  values.mixture.rotation = 0;
  if (values.stirred) values.stirred();
  return true;
}

void StirChain::release() {
  audio().stop(stirSoundId);
  tool.showClosed();
  ChainDrag::release();
}

void StirChain::returned() { stopWobbling(); }

void StirChain::stopWobbling() {
  wobbler.position = wobblerPlace;  // Each bob that is cut short would move the food a little nearer the rim.
  EffectSpoonStop(wobbler, values.rebob);
}

}  // namespace whisk
