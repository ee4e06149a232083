/*
 * Sets up what cooking scenes share and passes touches to the running step's gesture. A touch on a
 * handle disarms the gesture and begins it; if that sets `isDragging`, the same finger's moves and
 * lift follow. `drop` ends the hold, whether the target was reached or the finger was lifted
 * early.
 */
#include "game/scenes/steps/step_scene.h"

#include "game/navigation/banner_slot.h"
#include "game/navigation/setting_panel.h"

namespace whisk {

// Whoever reveals the layer must animate the property that is zeroed here: `scaleTo` 1 for
// growing, `fadeTo` 255 for fading.
Sprite& addLayer(Node& vessel, std::string_view file, Appears appears, std::optional<Vec2> point, int z) {
  Sprite& layer = addInside(vessel, file, point, z);
  if (appears == Appears::ByGrowing) {
    layer.scale = 0;
  } else {
    layer.opacity = 0;
  }
  return layer;
}

void StepScene::setUp() {
  SubView = staging.place;
  ShowAd(staging.banner, staging.interstitial);
  AdManage = !staging.banner;
  if (staging.banner) addBannerSlot(*this);

  background = &addStretched(*this, "bg.png");
  table = &addStretched(*this, staging.table.picture, board(512, staging.table.y), staging.table.z);
  hintHand = &addHiddenProp("Indication_Hand.png", {}, staging.hintZ);
  hintHand->scale = 0.7f * minscale1;

  // The hand already exists here, but `panel` is still null, so `addSprites` must not call
  // `finish`.
  addSprites();
  panel = &SetttingPanel(*this);
}

Gesture* StepScene::gesture() const {
  return currentStep >= 1 && currentStep <= std::ssize(gestures) ? gestures[currentStep - 1].get() : nullptr;
}

Vec2 StepScene::workArea(float x, float y) const {
  // Example: with `scaleX1` 1.5, `minscale1` 1 and anchor 324, the offset is 162. Then x 324 lands
  // on 486, which is 1.5 * 324, and x 424 only 100 further right.
  const float offsetX = (scaleX1 - minscale1) * staging.anchorLine;
  return {minscale1 * x + offsetX, scaleY1 * y};
}

Sprite& StepScene::addProp(std::string_view file, Vec2 position, int z) {
  return whisk::addProp(*this, position, z, file);
}

Sprite& StepScene::addHiddenProp(std::string_view file, Vec2 position, int z) {
  Sprite& prop = addProp(file, position, z);
  prop.visible = false;
  return prop;
}

void StepScene::ArrowMove(Vec2 point, float rotation) {
  constexpr Vec2 kBob{0, 10};
  hintHand->visible = true;
  hintHand->position = point;
  hintHand->rotation = rotation;
  // `hideHint` leaves the bobbing running, so the old one is stopped before another starts.
  hintHand->stopActions();
  hintHand->run(forever(sequence(moveTo(0.2f, point - kBob), moveTo(0.2f, point), moveTo(0.2f, point + kBob))));
}

void StepScene::drop() {
  isDragging = false;
  heldBy.reset();
  TouchStatus(false);
  hideHint();
}

void StepScene::checkSchedule() {
  if (takePopupClosed()) TouchStatus(true);
}

void StepScene::DelayVocal(std::string_view voice) {
  if (!voice.empty()) audio().play(voice);
}

void StepScene::finish() {
  panel->ViewDone();
  TouchStatus(true);
}

void StepScene::touchBegan(const Touch& touch) {
  Gesture* current = gesture();
  if (panel->popupOpen() || !current) return;
  if (isDragging) {
    // Some platforms lose a lift on the way. A held tool would then wait for a finger that is gone, so whichever
    // finger comes down on it takes it over.
    const Node* held = current->held();
    if (held && held->shown() && held->covers(touch.point)) heldBy = touch.finger;
    return;
  }
  if (!current->armed()) return;
  for (Node& handle : current->handles()) {
    if (!handle.covers(touch.point)) continue;
    current->disarm();
    // Set for taps as well, but `holder()` reports it only during a drag.
    heldBy = touch.finger;
    current->begin(handle, touch.point);
    return;
  }
}

void StepScene::touchMoved(const Touch& touch) {
  // There is no null test, so `isDragging` may be true only while a step runs.
  if (isDragging && touch.finger == heldBy) gesture()->drag(touch.point);
}

void StepScene::touchEnded(const Touch& touch) {
  if (!isDragging || touch.finger != heldBy) return;
  // Comes before `release`, so the tool glides back with touches off and the hand hidden.
  drop();
  gesture()->release();
}

}  // namespace whisk
