/*
 * Plays what follows when a tool reaches its target, and handles stirring. The pouring gestures
 * start parallel sequences on the tool, its contents and the food, which are matched only by their
 * durations, so a change to one needs a look at the others. They return the tool to the scene's
 * `homePosition` and end through `leaveAndGoOn`. `EggCrack` repeats for each egg, and `Stir` works
 * during the drag itself, counting until its last stage.
 */
#include "game/scenes/steps/task_gestures.h"

namespace whisk {

void BowlPour::use() {
  const Vec2 rim = values.at.value_or(scene.workArea(341, 647));
  tool.position = rim;
  tool.run(sequence(jumpTo(0.5f, rim, 100), wait(1.2f), moveTo(0.5f, scene.homePosition), leaveAndGoOn(0.5f, 0.5f)));
  // The content falls from 0.5 s to 1.5 s and vanishes at once, just as the food's arrival begins
  // below. The bowl starts back at 1.7 s.
  values.bowl.content.run(sequence(wait(0.5f), moveBy(1.0f, {0, -150}), fadeTo(0, 0)));
  scene.run(sequence(wait(1.0f), playSound("whoo_came.mp3")));
  values.fills.run(
      sequence(wait(1.5f), values.arrival, scene.DelayParticle(values.stars ? *values.stars : *scene.mixingBowl)));
}

void TiltPour::use() {
  const auto start = [this] { values.tool.startPouring(); };
  const auto stop = [this] {
    values.tool.stopPouring();
    values.tool.pourStream.visible = false;
  };
  tool.position = values.at;
  // The stream runs from 0.3 s to 2.8 s, and the bottle is upright at 3.0 s.
  tool.run(sequence(rotateTo(0.3f, values.manner.tilt), call(start), wait(2.5f), call(stop), rotateTo(0.2f, 0),
                    placeAt(scene.homePosition), DelayTask(Job::ClosedPicture),
                    scene.DelayParticle(values.stars ? *values.stars : *scene.mixingBowl),
                    leaveAndGoOn(values.manner.beforeLeaving, values.manner.afterLeaving)));
  // Needs a layer that starts at scale 0. `fillsAfter` and `fillsIn` count from the drop, so they
  // have to suit the stream's times.
  values.fills.run(sequence(wait(values.fillsAfter), scaleTo(values.fillsIn, 1)));
}

void VanillaDrip::use() {
  tool.position = values.at;
  // `drip` is told no duration, so the 5.5 s wait has to be long enough for it.
  tool.run(sequence(rotateTo(0.3f, -90), wait(5.5f), rotateTo(0.2f, 0), placeAt(scene.homePosition),
                    DelayTask(Job::ClosedPicture), scene.DelayParticle(*scene.mixingBowl), leaveAndGoOn(0.2f, 1.0f)));
  values.bottle.drip(values.fills);
}

void ShakerPour::use() {
  Particles& stream = values.shaker.shakeStream;
  tool.position = values.pourPoint;
  tool.run(sequence(rotateTo(0.5f, -130), shakeTwice(stream, values.pourPoint - Vec2{10, 10}, values.pourPoint),
                    wait(0.2f), call([&stream] { stream.visible = false; }),
                    together(moveTo(0.5f, scene.homePosition), rotateTo(0.5f, 0)),
                    scene.DelayParticle(*scene.mixingBowl), leaveAndGoOn(0.5f, 0.5f)));
  // Needs a layer that starts transparent; it is fully visible at 2.7 s.
  values.fills.run(sequence(wait(1.7f), fadeTo(1.0f, 255)));
}

EggCrack::EggCrack(TaskStepScene& owner, Values given)
    : PieceCarry(owner, "egg1.png", 10, std::move(given.eggs)), bowl(given.bowl), yolks(std::move(given.yolks)) {}

void EggCrack::hint() {
  PieceCarry::hint();
  tool.showClosed();
  beckon(bowl);
}

void EggCrack::use() {
  const Vec2 crackPoint = scene.workArea(133, 421);
  // Read before `countPiece` raises the progress: the first egg takes yolk 0. `at` throws if there
  // are fewer yolks than eggs.
  const Yolk& yolk = yolks.at(scene.stepProgress);
  // The view is read when the action runs, so pass only literals or other lasting strings.
  const auto shell = [this](std::string_view file) { return call([this, file] { tool.setPicture(file); }); };
  tool.run(sequence(moveTo(0.5f, crackPoint), jumpTo(0.5f, crackPoint, 50), shell("egg2.png"),
                    playSound("crack_egg.mp3"), wait(0.2f), moveTo(0.5f, yolk.at), shell("egg3.png"), wait(0.2f),
                    hide()));

  // Called once per egg, at the drop: with three eggs it gives false, false, true.
  const Action then = countPiece() ? sequence(scene.DelayParticle(*scene.mixingBowl), wait(0.5f), putAway({bowl}),
                                              wait(0.5f), scene.nextStep())
                                   : scene.hintAgain();
  // The 1.9 s equal the shell's 0.5 + 0.5 + 0.2 + 0.5 + 0.2, so the yolk appears as the shell is
  // hidden.
  yolk.layer.run(sequence(wait(1.9f), fadeTo(0, 255), pulse(0.2f, 0.95f, 1), then));
}

Stir::Stir(TaskStepScene& owner, Values given) : TaskDrag(owner, given.tool), values(std::move(given)) {
  for (const Stage& stage : values.stages) preload(values.mixture, stage.picture);
}

void Stir::dress(Moment moment) {
  if (moment == Moment::Stirring) {
    tool.showWorking();
  } else {
    tool.showClosed();
  }
}

void Stir::enter(float) {
  tool.run(sequence(wait(1.7f), jumpTo(0.5f, scene.workArea(values.spot), 100),
                    call([this] { dress(Moment::Arrived); }), scene.hintAgain()));
}

void Stir::begin(Node&, Vec2) {
  TapSound();
  scene.isDragging = true;
  scene.hideHint();
  dress(Moment::Gripped);
}

void Stir::drag(Vec2 point) {
  // Outside the reach the tool stays put, yet if it rests on the target, the finger's moves still
  // stir.
  if (values.reach.contains(point)) tool.position = point;
  if (!onTarget()) return;

  Sprite& mixture = values.mixture;
  // True only at the first contact. Layers before the mixture among the children are hidden, as it
  // now stands for them; later ones stay.
  if (mixture.opacity == 0) {
    for (const auto& layer : mixture.parent()->children()) {
      if (layer.get() == &mixture) break;
      layer->opacity = 0;
    }
    mixture.opacity = 255;
  }
  mixture.rotation += 5;
  dress(Moment::Stirring);

  // The background's wait serves as a timer: the mixture turns with every move, but a stir counts
  // at most once in 0.5 s. Any other action on the background would hold up the count.
  Node& gate = *scene.background;
  if (gate.runningActions() > 0) return;
  gate.run(wait(0.5f));
  audio().play("stir_1.mp3");
  count();
}

void Stir::count() {
  if (values.mixture.runningActions() == 0) EffectSpoon(values.mixture);
  // Compares the count before raising it: a stage with count 4 comes at the fifth stir.
  const auto stage = std::ranges::find(values.stages, scene.stepProgress++, &Stage::count);
  if (stage == values.stages.end()) return;
  values.mixture.setPicture(stage->picture);
  // The last stage listed ends the step, so stages must be in rising order of count.
  if (std::next(stage) != values.stages.end()) return;

  scene.drop();
  settle(Moment::Done);
  tool.run(sequence(scene.DelayParticle(values.mixture), moveTo(0.5f, board(456, 502)), leaveAndGoOn(0.5f, 0)));
}

void Stir::release() {
  settle(Moment::Released);
  // Goes to a fixed spot, since `begin` here saves no home position.
  tool.run(sequence(moveTo(0.5f, scene.workArea(424, 424)), scene.hintAgain()));
}

void Stir::settle(Moment moment) {
  audio().stopEffects();
  EffectSpoonStop(values.mixture, false);
  dress(moment);
}

}  // namespace whisk
