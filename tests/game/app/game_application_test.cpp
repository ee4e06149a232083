/*
 * Checks how the game starts and how it goes to the background and back. A GameRig or FrameRig
 * launches the application, and the tests compare stored settings with the music, volume and
 * sounds the rig has recorded.
 */
#include "game/menus/splash.h"
#include "tests/game/frame_rig.h"

namespace whisk::test {
namespace {

TEST(StartUp, FirstRunWritesTheDefaultsAndShowsTheTitleWithoutAFade) {
  GameRig rig({.screen = {2400, 1080}});
  for (const char* key : {"isSound", "isEffectVolume", "isFirstTime"}) EXPECT_TRUE(settings().flag(key)) << key;
  EXPECT_THAT(rig.details("music"), ElementsAre("bg.mp3"));
  EXPECT_TRUE(rig.musicPlaying);
  // The board is 1024 by 768: 2400 / 1024 = 2.34375 and 1080 / 768 = 1.40625, and the smaller one
  // is minscale1.
  EXPECT_EQ(std::tuple(scaleX1, scaleY1, minscale1), std::tuple(2.34375f, 1.40625f, 1.40625f));
  EXPECT_EQ(deviceOrientation, Orientation::Landscape);
  EXPECT_TRUE(rig.find<Splash>());
  EXPECT_TRUE(director().takesInput());
}

TEST(StartUp, ALaterRunKeepsTheMusicOffUntilTheSwitchIsPressed) {
  // Shared by both runs, so the second finds the settings the first has saved. The block ends the
  // first game before the second starts.
  const engine::test::ScratchFolder data;
  const auto pressSwitch = [](FrameRig& rig, const char* picture) {
    rig.advance(2.1);
    rig.press(picture);
  };
  {
    FrameRig first({.writableFolder = data.path});
    pressSwitch(first, "BT_Sound.png");
    EXPECT_FALSE(first.musicPlaying);
  }
  FrameRig later({.writableFolder = data.path});
  // The music is asked for even when the switch is off; it just does not play.
  EXPECT_THAT(later.details("music"), ElementsAre("bg.mp3"));
  EXPECT_FALSE(later.musicPlaying);
  pressSwitch(later, "BT_Mute.png");
  EXPECT_TRUE(later.musicPlaying);
  EXPECT_TRUE(settings().flag("isSound"));
}

TEST(Lifecycle, TheBackgroundStopsTimeAndSoundAndTheForegroundFollowsTheSettings) {
  for (const bool on : {true, false}) {
    GameRig rig;
    settings().setFlag("isSound", on);
    settings().setFlag("isEffectVolume", on);

    rig.application.enteredBackground();
    rig.advance(5);
    EXPECT_FALSE(rig.musicPlaying);
    EXPECT_THAT(rig.details("pause"), ElementsAre("effects"));
    // The splash's sound would be due within these five seconds. It comes once, after the return,
    // so time stood still.
    EXPECT_THAT(rig.details("sound"), IsEmpty());

    rig.application.enteringForeground();
    rig.advance(1.1);
    EXPECT_EQ(rig.musicPlaying, on);
    EXPECT_EQ(rig.effectsVolume, on ? 1 : 0.01f);
    EXPECT_THAT(rig.details("resume"), IsEmpty());
    EXPECT_THAT(rig.details("sound"), ElementsAre("welcome_splash.mp3"));
  }
}

}  // namespace
}  // namespace whisk::test
