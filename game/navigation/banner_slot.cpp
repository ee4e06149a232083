/*
 * Decides at every check whether the strip shows the network's banner, a house banner or nothing.
 * Among the house banners, `visible` picks which one and opacity says whether they show at all.
 * The turn and its count live in shared state, not in the slot, so the rotation carries on from
 * one screen to the next. Interstitials take a separate path through `ShowAd`, which changes
 * networks at each request.
 */
#include "game/navigation/banner_slot.h"

#include "game/app/bridge/admob_helper.h"
#include "game/common/sounds.h"

namespace whisk {
namespace {

constexpr float kCheckInterval = 0.1f;
// At 0.1 s a check this gives a house banner about 6 s. Checks without house banners do not count.
constexpr int kChecksPerBanner = 60;

void requestInterstitial() {
  // Read before the flag is flipped: if it is false, this request goes to AdMob and the next one
  // to the second network.
  const bool secondNetwork = ShowAddWork;
  ShowAddWork = !ShowAddWork;
  if (secondNetwork) {
    AdmobHelper::loadChartBoost();
    logLine("CB Called");
  } else {
    AdmobHelper::loadAdmob();
    logLine("Admob Called");
  }
}

void showNetworkBanner(bool on) { on ? AdmobHelper::showAd() : AdmobHelper::hideAd(); }

}  // namespace

void ShowAd(bool banner, bool interstitial) {
  if (interstitial) requestInterstitial();
  showNetworkBanner(banner);
}

MyAds::MyAds() {
  // The slot has a board of its own, which turns with the screen.
  const bool landscape = deviceOrientation == Orientation::Landscape;
  const Size slotBoard = landscape ? kBoard : Size{kBoard.height, kBoard.width};
  const Size screen = director().visibleSize;
  const Scale stretch{screen.width / slotBoard.width, screen.height / slotBoard.height};
  // Anything but `Top`, `Unknown` included, puts the strip at the bottom.
  const float line = bannerAdLocation == BannerLocation::Top ? slotBoard.height - 51 : 50;

  const auto addPart = [&](std::string_view file, Scale partScale) {
    Sprite& part = addInside(*this, file, Vec2{screen.width / 2, line * stretch.y});
    part.scale = partScale;
    return &part;
  };
  const float even = std::min(stretch.x, stretch.y);
  bannerBlock = addPart(landscape ? "block_landscape.png" : "block_portraint.png", stretch);
  for (int number = 1; Sprite * &banner : houseBanners) banner = addPart(numbered("banner_ad_%d.png", number++), even);
  bannerTouch = addPart("banner_touch.png", even);
  bannerTouch->opacity = 0;
  getItButton = &addInside(*bannerTouch, "BT_get_it.png", Vec2{630, 42});

  bannerBlock->visible = false;
  showHouseBanners(false);
  pickHouseBanner();
  every(kCheckInterval, [this] { check(); });
}

void MyAds::check() {
  const bool wanted = !AdManage;
  // `IsBannerShow` is true while no network banner is up, so the network gets the strip only when
  // the flag is false and there is a connection.
  const bool fromNetwork = wanted && AdmobHelper::isInternetConnected() && !IsBannerShow;
  const bool fromHouse = wanted && !fromNetwork;
  bannerBlock->visible = wanted;
  showNetworkBanner(fromNetwork);
  showHouseBanners(fromHouse);

  if (fromHouse && ++BannerSec >= kChecksPerBanner) {
    BannerSec = 0;
    // Goes 1, 2, 3 and round again: 3 % 3 + 1 = 1.
    BannerNo = BannerNo % std::ssize(houseBanners) + 1;
  }
  pickHouseBanner();  // At every check, since during a fade the other screen's slot may have moved on.
}

void MyAds::showHouseBanners(bool on) {
  getItButton->opacity = on ? 255 : 0;
  for (Sprite* banner : houseBanners) banner->opacity = getItButton->opacity;
}

void MyAds::pickHouseBanner() {
  for (int number = 1; Sprite * banner : houseBanners) banner->visible = number++ == BannerNo;
}

bool MyAds::press(Vec2 point) {
  // One house banner stays `visible` even while they are all switched off, so the test is the
  // opacity.
  if (getItButton->opacity != 0 && bannerTouch->covers(point)) {
    TapSound();
    shell().openUrl(links::kPromoted.at(BannerNo - 1));
  }
  return false;
}

void addBannerSlot(Node& layer) {
  auto& slot = layer.add<MyAds>();
  slot.z = 105;
  slot.tag = 500;
}

}  // namespace whisk
