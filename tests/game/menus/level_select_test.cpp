/*
 * Plays the dish selection through the frame rig: it drags the strip to a dish, taps it and checks
 * which scene opens and when, then compares the two ways back to the title. Results are read from
 * the rig's recorded events and opened screens, so the first test clears these just before the
 * part it judges.
 */
#include "tests/game/frame_rig.h"

namespace whisk::test {
namespace {

/// Drags the strip on by half a screen and lets it come to rest under the finger.
void dragHalfAScreen(FrameRig& rig) {
  rig.touchDown(board(700, 314));
  rig.touchMove(board(188, 314));
  rig.advance(0.5);
  rig.touchUp(board(188, 314));
}

TEST(Selection, EachDishIsReachedByDraggingAndOpensItsFirstSceneAfterTwoSeconds) {
  using enum Screen;
  FrameRig rig({.screen = {2400, 1080}});
  for (int dish = 1; const Screen first : {Pan_Cake_L1, Chocolate_Bread_L1, PitaPizzaScree1, Cinnamon_Rolls_L1,
                                           FarittataScreen1, SourcreamdonutScreen1, PastaScreen1}) {
    rig.open(LevelSelect, Dish::None);
    rig.opened.clear();
    // Two half-screen drags move on by one dish, so the third dish takes four.
    for (int drags = 2 * (dish - 1); drags > 0; --drags) dragHalfAScreen(rig);
    rig.events.clear();
    rig.tap(board(600, 314));

    // A choice is already pending, so this tap, Home and the key must add no sound and open
    // nothing else.
    rig.tap(board(600, 314));
    rig.press("BT_Home.png");
    rig.pressKey();
    rig.advance(1.8);
    EXPECT_THAT(rig.details("sound"), ElementsAre("playSound.mp3", "particle.mp3", numbered("BT_Level_%d.mp3", dish)));
    EXPECT_THAT(rig.opened, IsEmpty());
    rig.advance(0.2);
    EXPECT_THAT(rig.opened, ElementsAre(first));
    EXPECT_EQ(ChoiseLevel, static_cast<Dish>(dish++));
  }
}

TEST(Selection, HomeAndTheBackKeyLeadToTheTitleButOnlyHomeStopsTheEffects) {
  for (const bool byKey : {false, true}) {
    FrameRig rig(Screen::LevelSelect);
    byKey ? rig.pressKey() : rig.press("BT_Home.png");
    EXPECT_THAT(rig.opened, ElementsAre(Screen::Splash));
    EXPECT_EQ(rig.details("stop").empty(), byKey);
  }
}

}  // namespace
}  // namespace whisk::test
