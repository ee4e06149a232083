/*
 * Builds the overlay that `AlertIndex` names at the time. A poster rises from below the screen
 * while the dim behind it darkens, and its button shrinks it away before the popup closes.
 */
#include "game/menus/ring_alert.h"

#include "game/common/sounds.h"
#include "game/common/stored.h"

namespace whisk {
namespace {

constexpr int kDimStrength = 145;

std::shared_ptr<Texture> cachedPoster() {
  const int number = settings().number(keys::kLastPoster);
  // Numbers below 1 stand for no poster, and the flag is checked before the file is touched. A
  // null result makes the overlay close itself.
  return number >= 1 && settings().flag(keys::posterCached(number)) ? loadTexture(posterFile(number)) : nullptr;
}

}  // namespace

RingAlert::RingAlert() {
  purgePictures();
  if (AlertIndex == BackKeyOverlay) addDim(kDimStrength);
  if (AlertIndex != CachedPoster) return;

  if (auto picture = cachedPoster()) {
    addPoster(std::move(picture));
  } else {
    run(call([this] { onwebCloseDelay(); }));  // It has no parent to leave yet.
  }
}

void RingAlert::addPoster(std::shared_ptr<Texture> picture) {
  const bool portrait = deviceOrientation == Orientation::Portrait;
  posterSprite = &addProp(*this, board(512, -1500), 0, portrait ? "web_posterPortrait.png" : "web_poster1.png");
  posterSprite->setTexture(std::move(picture));

  auto& closeButton = posterSprite->add<Button>("web_close.png", [this] { onwebClose(); });
  closeButton.position = portrait ? Vec2{655, 885} : Vec2{885, 655};
  closeButton.pressZoom = 0.01f;

  addDim(0, -1).run(fadeTo(1.0f, kDimStrength));
  // Overshoots the middle by 30, drops 30 below it and settles: 414, 354, 384.
  posterSprite->run(
      sequence(moveTo(0.4f, board(512, 414)), moveTo(0.2f, board(512, 354)), moveTo(0.2f, board(512, 384))));
}

void RingAlert::onwebClose() {
  TapSound();
  posterSprite->run(sequence(wait(0.3f), scaleTo(0.3f, 0), call([this] { onwebCloseDelay(); })));
}

void RingAlert::onwebCloseDelay() {
  AlertIndex = NoOverlay;
  close();
}

}  // namespace whisk
