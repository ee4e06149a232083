/*
 * Runs the stove from the first tap to the last, along with the lid steps and the sizzling. Both
 * knob steps share one `Stove`, whose knob opacity records whether it has been lit. Bubbles and
 * steam are collected in `vapours`, so that they start and stop together.
 */
#include "game/scenes/steps/stove_scene.h"

namespace whisk {
namespace {

constexpr Vec2 kKnobOff{144, 42};
constexpr Vec2 kKnobOn{255, 41};

}  // namespace

// Members are initialised in the order of their declaration; `knob` must precede `knobHint`, which
// is attached to it.
Stove::Stove()
    : Sprite("stove.png"),
      flame(addLayer(*this, "stove_flame.png", Appears::ByFading, Vec2{208, 272})),
      knob(addInside(*this, "stove_button.png", kKnobOff)),
      knobHint(addTapHand(knob, knob.centre() + Vec2{50, -35})) {}

void StoveKnob::begin(Node&, Vec2) {
  Stove& stove = values.stove;
  // Read before the opacity is overwritten below. The first tap gives true: flame 255, knob at x
  // 255, next step after 0.3 s. The second gives false: flame 0, knob back at x 144.
  const bool lighting = stove.knob.opacity != MarkOpacity;
  TapSound();
  stove.knobHint.visible = false;
  stove.flame.opacity = lighting ? 255 : 0;
  stove.knob.position = lighting ? kKnobOn : kKnobOff;
  stove.knob.opacity = MarkOpacity;
  values.turned();
  if (!lighting) scene.after(0.1f, [this] { scene.DelayParticle(); });
  scene.goOnAfter(lighting ? 0.3f : 0.1f);
}

void LidChain::use() {
  scene.DelayParticle();
  // The step lasts 0.5 + 1.6 + 7.9 = 10 s. `goOnAfter` is wrapped in `call` so that it runs at the
  // end, not while the sequence is being built.
  tool.run(
      sequence(moveTo(0.5f, values.at), wait(1.6f), clock.cook(values.change), call([this] { scene.goOnAfter(0); })));
}

void LidOff::begin(Node&, Vec2) {
  TapSound();
  scene.TouchStatus(false);
  lidHint.visible = false;
  lid.leave();
  scene.DelayParticle();
  scene.goOnAfter(1.0f);
}

Sprite& StoveScene::addStoveWith(std::string_view panFile, Vec2 panPosition) {
  stove = &whisk::addProp<Stove>(*this, workArea(289, 396), 0);
  starPoint = stove->position;
  dropHint = workArea(270, 462);
  openingDelay = 0;
  // The flag is read at the tap, so a scene can still set it after this method.
  const auto lit = [this] {
    if (lightingLocksTouches) TouchStatus(false);
  };
  addStep<StoveKnob>({.hintAfter = 1.0f, .touchesAfter = std::nullopt}, {.stove = *stove, .turned = lit});

  Sprite& pan = addProp(panFile, panPosition, 2);
  CommonExitEffect(pan, ScreenSide::Left);
  CommonEntryEffect(pan, ScreenSide::Left, true);
  return pan;
}

void StoveScene::addStoveOff(const Arrival& arrival) {
  addStep<StoveKnob>(arrival, {.stove = *stove, .turned = [this] { stopSizzling(); }});
}

void StoveScene::addVapour(Node& layer, std::string_view file, Vec2 point, float scale, int z) {
  Particles& vapour = addSpray(layer, file, point, 0, scale);
  vapour.z = z;
  vapours.push_back(vapour);
}

void StoveScene::startSizzling() {
  for (Particles& vapour : vapours) vapour.restart();
}

void StoveScene::stopSizzling() {
  for (Particles& vapour : vapours) vapour.stop();
}

}  // namespace whisk
