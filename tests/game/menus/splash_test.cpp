/*
 * Follows the title screen along its intro by clock time, pressing its buttons at chosen moments
 * and reading sounds, opened pages and popups from the rig. Most moments lie just before or after
 * a voice ends or the intro gives input back, so the times matter.
 */
#include "tests/game/frame_rig.h"

namespace whisk::test {
namespace {

struct Title : testing::Test {
  // Takes a point on the rig's clock, not a duration: after runTo(6.5), runTo(7.2) advances by
  // 0.7.
  void runTo(double seconds) { rig.advance(seconds - rig.now); }

  FrameRig rig{Screen::Splash, {.screen = {1920, 1080}}};
};

TEST_F(Title, SpeaksWhenTappedButNeverOverAVoice) {
  // The welcome still speaks at 2.8 and is over by 2.95; the title started then still speaks at
  // 4.2 but not at 4.4.
  for (const double time : {0.8, 2.8, 2.95, 4.2, 4.4}) {
    runTo(time);
    rig.press("title.png");
  }
  EXPECT_THAT(rig.details("sound"), ElementsAre("welcome_splash.mp3", "title.mp3", "title.mp3"));
  EXPECT_THAT(rig.times("sound", "title.mp3"),
              ElementsAre(testing::DoubleNear(2.95, 0.02), testing::DoubleNear(4.4, 0.02)));
}

TEST_F(Title, TheStoreButtonsSlideInAndOpenTheirPages) {
  runTo(3);
  rig.tap(board(56, 690));
  rig.tap(board(143, 120));
  EXPECT_THAT(rig.argumentsOf("showMoreApps"), ElementsAre(links::kDeveloper, links::kThisGame));
}

TEST_F(Title, PlayLeadsOnOnceEvenIfTheIntroSwitchesTouchesBackOn) {
  runTo(6.5);
  rig.press("play.png");
  rig.pressKey();
  EXPECT_EQ(rig.popups(), 0);
  runTo(7.2);
  rig.press("play.png");
  EXPECT_THAT(rig.opened, IsEmpty());
  runTo(7.55);
  EXPECT_THAT(rig.opened, ElementsAre(Screen::LevelSelect));
  EXPECT_EQ(rig.heard("particle.mp3"), 1u);
}

TEST_F(Title, TheIntroLeavesInputOffUnderAPopup) {
  rig.pressKey();
  runTo(7.5);
  rig.pressKey();
  rig.press("BT_info.png");
  EXPECT_EQ(rig.popups(), 1);
  rig.press("BT_no.png");
  rig.advance(0.3);
  EXPECT_EQ(rig.heard("particle.mp3"), 0u);
  rig.press("play.png");
  EXPECT_EQ(rig.heard("particle.mp3"), 1u);
}

}  // namespace
}  // namespace whisk::test
