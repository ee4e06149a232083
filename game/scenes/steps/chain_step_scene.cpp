/*
 * Leads a scene from step to step. goOnAfter() schedules arrive(), which moves on to the next
 * gesture, brings in its tools, arms it and later gives the voice and the hint. The gesture calls
 * goOnAfter() in its turn when its chain ends, and when no gesture is left the scene finishes.
 */
#include "game/scenes/steps/chain_step_scene.h"

#include <utility>

#include "game/app/bridge/admob_helper.h"

namespace whisk {

void ChainStepScene::setUp() {
  if (form == Form::Full) {
    if (isAdActive) AdmobHelper::showAd();
    everyFrame([this] { checkSchedule(); });
  }
  StepScene::setUp();
  if (openingLock > 0) TouchOff(openingLock);
  goOnAfter(openingDelay);
}

Rect ChainStepScene::workTarget(float x, float y, float width, float height) const {
  const Rect stretched = boardRect(x, y, width, height);
  // If the stretched board puts the rectangle at x 700 to 800 and the work area at 600 to 700, the
  // result spans 600 to 800.
  return Rect::between({std::min(stretched.x, workArea(x, y).x), stretched.y},
                       {std::max(stretched.right(), workArea(x + width, y).x), stretched.top()});
}

void ChainStepScene::TouchOff(float seconds) {
  TouchStatus(false);
  after(seconds, [this] { TouchStatus(true); });
}

void ChainStepScene::goOnAfter(float seconds) {
  after(seconds, [this] { arrive(); });
}

void ChainStepScene::arrive() {
  ++currentStep;
  auto* chain = static_cast<ChainGesture*>(gesture());
  if (!chain) {
    finish();
    return;
  }

  const Arrival& arrival = arrivals[currentStep - 1];
  if (arrival.prepare) arrival.prepare();
  bool bounce = arrival.bounce;
  for (Tool& tool : arrival.enter) CommonEntryEffect(tool, ScreenSide::Right, std::exchange(bounce, false));
  chain->arm();

  const float hintAfter = arrival.hintAfter.value_or(arrival.enter.empty() ? 0.1f : 1.5f);
  after(hintAfter, [this, chain, voice = arrival.voice] {
    DelayVocal(voice);
    // By now the player may hold the tool or be a step further, so the hint needs a gesture that
    // still waits.
    if (chain == gesture() && chain->armed()) chain->hint();
  });
  if (arrival.touchesAfter) after(hintAfter + *arrival.touchesAfter, [this] { TouchStatus(true); });
}

}  // namespace whisk
