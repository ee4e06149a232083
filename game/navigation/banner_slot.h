#pragma once

#include "game/common/board.h"

namespace whisk {

/// Asks for an interstitial, if wanted, from the two networks in turn; then shows or hides the network's banner.
void ShowAd(bool banner, bool interstitial);

/// The strip at the edge of the screen where the network's banner goes. When there is none, it shows the three house
/// banners in turn, and a touch opens the store page of the one that shows.
class MyAds : public Layer, public Control {
 public:
  MyAds();

 private:
  /// As a control it also hears the touches that one beneath it will claim. It never claims any itself.
  bool press(Vec2 point) override;
  void check();
  void showHouseBanners(bool on);
  void pickHouseBanner();

  Sprite* bannerBlock;
  std::array<Sprite*, 3> houseBanners;
  Sprite* bannerTouch;
  Sprite* getItButton;
};

void addBannerSlot(Node& layer);

}  // namespace whisk
