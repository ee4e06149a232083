#pragma once

#include "game/navigation/popup.h"

namespace whisk {

/// The end screen's overlay: a bare dim, or the poster that is cached in the writable folder, as `AlertIndex` says when
/// it is made. With no poster to show, it closes by itself.
class RingAlert : public Popup {
 public:
  RingAlert();

 private:
  void addPoster(std::shared_ptr<Texture> picture);
  void onwebClose();
  void onwebCloseDelay();

  Sprite* posterSprite = nullptr;
};

}  // namespace whisk
