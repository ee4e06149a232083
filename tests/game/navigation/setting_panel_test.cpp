/*
 * Tests the panel of buttons over a cooking scene: its folding menu, the Next button, the way home
 * and the popup. ViewDone lets Next work, and a press on Next or Home starts a fade during which
 * the old scene is still alive. The tests therefore press and call things in the same frame or in
 * mid-fade. The global setting points to the current panel and is checked across the change of
 * scenes.
 */
#include "tests/game/frame_rig.h"

namespace whisk::test {
namespace {

struct Panel : testing::Test {
  void unfold() {
    rig.press("BT_Menu.png");
    rig.advance(0.4);
  }

  FrameRig rig{Screen::Pan_Cake_L1, {.screen = {2400, 1080}}};
  // Initialised from the rig, so it must stay declared after it. It refers to the first scene's
  // panel and dangles once that scene is gone.
  SettingPanel& panel = rig.find<EmptyKitchen>()->panel;
};

TEST_F(Panel, TheMenuFoldsOutAndInAndIgnoresPressesWhileItMoves) {
  const Sprite& home = rig.sprite("BT_Home.png");
  const Sprite& sound = rig.sprite("BT_Sound.png");
  rig.press("BT_Menu.png");
  rig.advance(0.25);
  // At 0.25 seconds the buttons are still moving. Neither this press nor the tap on Home counts,
  // which leaves the single sound of the first press.
  rig.press("BT_Menu.png");
  rig.tap(home);
  rig.advance(0.1);
  EXPECT_EQ(rig.heard("playSound.mp3"), 1u);
  EXPECT_THAT(home.position, IsAt(168, 710));
  EXPECT_THAT(sound.position, IsAt(268, 710));

  rig.tap(sound);
  EXPECT_FALSE(rig.musicPlaying);
  EXPECT_EQ(sound.picture(), "BT_Mute.png");

  rig.press("BT_Menu.png");
  rig.advance(0.4);
  EXPECT_FALSE(home.visible || sound.visible);
  EXPECT_THAT(sound.position, IsAt(68, 710));
}

TEST_F(Panel, NextWorksOnlyOnceTheSceneIsDoneAndThenOnlyOnce) {
  SubView = 2;
  rig.press("BT_Level_Next.png");
  EXPECT_THAT(rig.opened, IsEmpty());

  panel.ViewDone();
  const Vec2 next = board(956, 610);
  rig.touchDown(next);
  // A second finger goes down before the first is lifted; together with the later tap and the key
  // it must not open a second screen.
  rig.touchDown(board(956, 710), 1);
  rig.touchUp(next);
  rig.touchUp(board(956, 710), 1);
  rig.tap(next);
  panel.keyReleased();
  EXPECT_THAT(rig.opened, ElementsAre(Screen::Pan_Cake_L3));
  EXPECT_THAT(rig.details("sound"), ElementsAre("particle.mp3", "playSound.mp3"));
  EXPECT_THAT(rig.details("stop"), ElementsAre("effects"));
}

TEST_F(Panel, HomeLeavesForTheSelectionAndSettingGoesWithThePanel) {
  OvenCount = 1;
  isCutScreen = ShowAddWork = true;
  unfold();
  rig.press("BT_Home.png");
  EXPECT_THAT(rig.opened, ElementsAre(Screen::LevelSelect));
  EXPECT_FALSE(OvenCount || isCutScreen || ShowAddWork);
  // Going home from the panel keeps the dish, while leaving through the exit popup sets it to
  // None.
  EXPECT_EQ(LevelNumber, Dish::Pancakes);
  rig.advance(0.6);
  EXPECT_EQ(setting, nullptr);
}

TEST_F(Panel, AFadingSceneNeitherFinishesNorClearsTheNextScenesPanel) {
  SubView = 1;
  panel.ViewDone();
  rig.press("BT_Level_Next.png");
  // The fade has begun, so this late call must not bring up Next in the scene that follows.
  panel.ViewDone();
  rig.advance(0.6);
  EXPECT_FALSE(rig.sprite("BT_Level_Next.png").visible);
  // The new panel has already registered itself when the old one is destroyed, so the old one must
  // not reset a pointer that is no longer its own.
  EXPECT_EQ(setting, rig.find<SettingPanel>());
}

TEST_F(Panel, WhileThePopupIsOpenNoButtonWorksAndNoSecondOneOpens) {
  const auto pressEverything = [this] {
    for (const char* button :
         {"BT_Level_MoreApps.png", "BT_Sound.png", "BT_Level_Next.png", "BT_Home.png", "BT_Menu.png"})
      rig.press(button);
    rig.pressKey();
  };
  unfold();
  panel.ViewDone();
  rig.pressKey();
  rig.events.clear();
  pressEverything();
  rig.press("BT_close.png");
  // Runs in the same frame as Close: the popup still counts as open, so the only sound is that of
  // Close itself.
  pressEverything();
  EXPECT_THAT(rig.details("sound"), ElementsAre("playSound.mp3"));
  EXPECT_EQ(rig.popups(), 1);
  EXPECT_TRUE(panel.popupOpen());

  rig.advance(0.1);
  EXPECT_FALSE(panel.popupOpen());
  EXPECT_EQ(RingIndex, PopupClosed);
  rig.press("BT_Level_MoreApps.png");
  EXPECT_THAT(rig.argumentsOf("showMoreApps"), ElementsAre(links::kDeveloper));
}

}  // namespace
}  // namespace whisk::test
