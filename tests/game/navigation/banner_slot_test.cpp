/*
 * Checks the banner slot and the interstitials by what they ask of the host, which pictures show
 * and which link a tap opens. The slot keeps looking at the global settings and at what the host
 * reports, so the tests change these on a running screen and let a little time pass. The rotation
 * is shared state that outlives a single screen.
 */
#include "game/app/bridge/entry_points.h"
#include "tests/game/frame_rig.h"

namespace whisk::test {
namespace {

/// The number of the house banner that can be seen, or 0.
int houseBanner(const FrameRig& rig) {
  int seen = 0;
  for (int number = 1; number <= 3; ++number) {
    const Sprite& banner = rig.sprite(numbered("banner_ad_%d.png", number));
    // Numbers are strung together as digits, so banners 1 and 3 showing at once give 13, which
    // matches no expected value.
    if (banner.visible && banner.opacity > 0) seen = seen * 10 + number;
  }
  return seen;
}

TEST(BannerSlot, ShowsNothingTheNetworksBannerOrItsOwn) {
  struct Case {
    bool unwanted, online, networkBannerUp;
    std::vector<std::string> calls;
    int house;
  };
  FrameRig rig(Screen::Pan_Cake_L1);
  // Unwanted ads skip the question about the connection. Otherwise the network's banner needs both
  // a connection and a banner that is up; if either is missing, the house banner steps in.
  for (const Case& c : {Case{false, false, true, {"isConnected", "hideAd"}, 1},
                        {true, true, true, {"hideAd"}, 0},
                        {false, true, false, {"isConnected", "hideAd"}, 1},
                        {false, true, true, {"isConnected", "showAd"}, 0}}) {
    AdManage = c.unwanted;
    rig.hostSaysYes = {c.online ? "isConnected" : ""};
    c.networkBannerUp ? EntryPoints::ShowBannerAd() : EntryPoints::HideBannerAd();
    // Cleared after the entry point has run, so the calls compared below come from the slot's own
    // check.
    rig.events.clear();
    rig.advance(0.1);
    EXPECT_EQ(rig.details("host"), c.calls);
    EXPECT_EQ(rig.sprite("block_landscape.png").visible, !c.unwanted);
    EXPECT_EQ(houseBanner(rig), c.house);
    rig.tap(board(512, 50));
    EXPECT_EQ(rig.details("url").size(), c.house ? 1u : 0u);
  }
}

TEST(BannerSlot, RotatesEverySixSecondsFromScreenToScreenAndOpensTheOneThatShows) {
  FrameRig rig(Screen::LevelSelect);
  for (const int number : {1, 2, 3, 1}) {
    rig.advance(3);
    // Opening the screen anew halfway through must not start the six seconds again.
    rig.open(Screen::LevelSelect);
    rig.advance(2.9);
    rig.tap(board(300, 30));  // The strip of dishes claims this touch, too.
    EXPECT_EQ(houseBanner(rig), number);
    EXPECT_THAT(rig.details("url"), ElementsAre(links::kPromoted[number - 1]));
    rig.events.clear();
    rig.advance(4 * FrameRig::kFrame);
  }
}

TEST(BannerSlot, FollowsTheRotationThatTheSlotOfALeavingScreenMovedOn) {
  FrameRig rig(Screen::LevelSelect);
  rig.advance(0.1);
  BannerNo = 2;  // During a fade both screens' slots check, and the one that leaves may be the one that rotates.
  rig.advance(0.1);
  rig.tap(board(300, 30));
  EXPECT_EQ(houseBanner(rig), 2);
  EXPECT_THAT(rig.details("url"), ElementsAre(links::kPromoted[1]));
}

TEST(BannerSlot, InPortraitItsBarSpansTheBottom) {
  FrameRig rig(Screen::Pan_Cake_L1, {.screen = {1080, 2400}});
  const Rect bar = rig.sprite("block_portraint.png").bounds();
  EXPECT_NEAR(bar.x, 0, 1);
  EXPECT_NEAR(bar.right(), 1080, 1);
  // The bar's middle lies 50 board units up on a board 1024 high, which is about 117 pixels on
  // this screen.
  EXPECT_NEAR(bar.centre().y, 50 * 2400 / 1024., 1);
}

TEST(Interstitials, AlternateBetweenTheNetworks) {
  FrameRig rig(Screen::Pan_Cake_L1);
  // The second argument asks for an interstitial, the first picks showAd or hideAd. The second
  // call loads nothing and so doesn't use up a turn: the third still goes to Chartboost.
  ShowAd(true, true);
  ShowAd(true, false);
  ShowAd(false, true);
  ShowAd(true, true);
  EXPECT_THAT(rig.details("host"),
              ElementsAre("loadAdmob", "showAd", "showAd", "loadChartboost", "hideAd", "loadAdmob", "showAd"));
  EXPECT_THAT(rig.details("log"), ElementsAre("Admob Called", "CB Called", "Admob Called"));
}

}  // namespace
}  // namespace whisk::test
