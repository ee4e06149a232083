/*
 * Plays the pancake scenes step by step with simulated touches and checks what is seen and heard,
 * and when. A test reaches a screen and step through the fixture, then either lets the player
 * perform the step or sends single touches where the gesture itself matters. Sound and step times
 * are counted from the drop that perform() returns. The oven test at the end has no fixture: it
 * sets the globals that the scene reads and opens each dish itself.
 */
#include "game/navigation/screen_manager.h"
#include "tests/game/scenes/dish_fixture.h"

namespace whisk::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

class Pancakes : public DishFixture {
 protected:
  Pancakes() : DishFixture(Dish::Pancakes) {}

  // Counts on a finger that is already down on the spoon; the point lies within the spoon's reach.
  void stirFor(double seconds) { wiggle(board(350, 450), seconds); }
};

// Pours once per case and checks the whole timeline against the moment of the drop. The wait for
// the next step comes first, so that the sounds read after it cover the full pour.
TEST_F(Pancakes, EachPourKeepsItsTimelineAndFillsItsLayer) {
  struct Case {
    Screen screen;
    int step;
    const char* layer;
    int opacity;
    // The sort of event in the rig's log: "sound" for one that plays once, "loop" for one that has
    // to be stopped.
    const char* kind;
    const char* sound;
    // Seconds after the drop, one entry for each time the sound is heard. Pointwise also compares
    // the lengths, so a missing or an extra sound fails as well.
    std::vector<double> soundAt;
    double starsAt;
    double nextStepAt;
  };
  for (const Case& c : std::vector<Case>{
           {Screen::Pan_Cake_L1, 1, "mm1_buttermilk.png", 255, "sound", "whoo_came.mp3", {1.0}, 2.4, 3.2},
           {Screen::Pan_Cake_L1,
            4,
            "mm1_vanilla.png",
            250,
            "sound",
            "Water_drop.mp3",
            {1.6, 2.3, 3.4, 4.5, 5.6},
            6,
            7.2},
           {Screen::Pan_Cake_L2, 1, "mm2_flour.png", 255, "loop", "add_powder.mp3", {0.3}, 3.0, 4.2},
           {Screen::Pan_Cake_L2, 5, "mm2_salt.png", 255, "loop", "add_powder.mp3", {0.5, 1.0}, 2.2, 3.2},
       }) {
    SCOPED_TRACE(c.layer);
    reach(c.screen, c.step);
    // Looked up before the pour, while the gesture still belongs to this step. It is used again at
    // the end, when the next step has begun.
    const Node& tool = player.scene().gesture()->handles().front();
    const double drop = player.perform();

    EXPECT_NEAR(stepBegins(c.step + 1) - drop, c.nextStepAt, kSlack);
    EXPECT_THAT(heard(c.kind, c.sound, drop), Pointwise(DoubleNear(kSlack), c.soundAt));
    EXPECT_THAT(heard("sound", "particle.mp3", drop), ElementsAre(DoubleNear(c.starsAt, kSlack)));
    // A powder loop has to be stopped by the time the next step begins.
    EXPECT_THAT(rig.loops, IsEmpty());
    EXPECT_EQ(rig.sprite(c.layer).scale, Scale(1));
    EXPECT_EQ(rig.sprite(c.layer).opacity, c.opacity);
    rig.advance(0.4);
    EXPECT_FALSE(tool.bounds().intersects(wholeScreen()));
  }
}

TEST_F(Pancakes, OnlyTheHintedToolCanBeTakenAndOneLetGoEarlyGoesHomeClosed) {
  reach(Screen::Pan_Cake_L2, 1);
  // A tool that is not this step's makes no pick-up sound when tapped.
  rig.tap(rig.sprite("baking_powder1.png"));
  EXPECT_THAT(rig.times("sound", "playSound.mp3"), IsEmpty());

  Sprite& bag = rig.sprite("flour.png");
  const Vec2 home = bag.position;
  rig.touchDown(home);
  // This point is away from the target, so lifting here counts as letting go early. The bag shows
  // its open picture only while it is carried.
  rig.touchMove(board(800, 300));
  EXPECT_EQ(bag.picture(), "flour1.png");
  rig.touchUp(board(800, 300));
  rig.advance(0.6);
  EXPECT_NEAR((bag.position - home).length(), 0, 0.01);
  EXPECT_EQ(bag.picture(), "flour.png");
  // The bag is home within 0.6 s, but touches come back on later, by 0.9 s after the lift.
  EXPECT_FALSE(player.scene().touchesOn);
  rig.advance(0.3);
  EXPECT_TRUE(player.scene().touchesOn);
}

// The counts add up over two strokes: four, one for the move out of reach, then nine make 14,
// which still shows the third picture. The next half second brings the 15th, which shows the
// fourth and ends the drag.
TEST_F(Pancakes, StirringCountsMovesTwiceASecondAndResumesAfterALift) {
  reach(Screen::Pan_Cake_L1, 5);
  const Sprite& mixture = rig.sprite("mm1_ani1.png");
  const Sprite& spoon = rig.sprite("stir.png");

  rig.touchDown(spoon.position);
  stirFor(1.8);  // Four counts.
  // Time alone counts nothing: five seconds with a resting finger leave the picture as it was.
  rig.advance(5);
  EXPECT_EQ(mixture.picture(), "mm1_ani1.png");
  EXPECT_EQ(mixture.opacity, 255);
  EXPECT_EQ(rig.sprite("mm1_egg.png").opacity, 0);

  const Vec2 last = spoon.position;
  rig.touchMove(board(900, 450));  // Out of reach: the spoon stays in the bowl, and so the move counts.
  EXPECT_EQ(spoon.position, last);
  EXPECT_EQ(mixture.picture(), "mm1_ani2.png");
  rig.touchUp(last);
  // Lifting the finger also stops whatever the mixture was running.
  EXPECT_EQ(mixture.runningActions(), 0);

  player.playToStep(5);
  rig.touchDown(spoon.position);
  stirFor(4.3);  // Nine more.
  EXPECT_EQ(mixture.picture(), "mm1_ani3.png");
  stirFor(0.5);
  EXPECT_EQ(mixture.picture(), "mm1_ani4.png");
  EXPECT_FALSE(player.scene().isDragging);
}

TEST_F(Pancakes, AClosingPopupLetsNoToolBeTakenOnItsWayHomeOrWhileItPours) {
  reach(Screen::Pan_Cake_L1, 1);
  const Sprite& bowl = rig.sprite("bowl_orange.png");
  rig.touchDown(bowl.position);
  rig.touchMove(board(900, 200));
  rig.touchUp(board(900, 200));
  openAndClosePopup();
  // Closing the popup has switched touches on while the bowl is still on its way home. Without
  // this the refusal below would prove nothing about the bowl itself.
  ASSERT_TRUE(player.scene().touchesOn);
  rig.touchDown(bowl.position);
  EXPECT_FALSE(player.scene().isDragging);
  rig.touchUp(bowl.position);

  player.perform();
  openAndClosePopup();
  rig.touchDown(bowl.position);
  // Over the target, where a tool that had been taken would pour a second time. That would show as
  // a second sound or a step beyond 2.
  rig.touchMove(board(315, 470));
  rig.advance(10);
  EXPECT_EQ(player.scene().currentStep, 2);
  EXPECT_EQ(rig.times("sound", "whoo_came.mp3").size(), 1u);
}

TEST_F(Pancakes, NoToolCanBeTakenBehindTheExitPopup) {
  reach(Screen::Pan_Cake_L1, 1);
  const Vec2 onCardAndBowl = board(680, 450);  // On none of the card's buttons.
  // The point has to lie on the bowl, or the refused touch would say nothing about the popup.
  ASSERT_TRUE(rig.sprite("bowl_orange.png").covers(onCardAndBowl));
  rig.pressKey();
  rig.touchDown(onCardAndBowl);
  rig.touchMove(board(315, 470));
  EXPECT_FALSE(player.scene().isDragging);
  rig.touchUp(board(315, 470));
  // Long enough for a pour to be heard, since its sound comes 1 s after the drop.
  rig.advance(3);
  EXPECT_EQ(player.scene().currentStep, 1);
  EXPECT_THAT(rig.times("sound", "whoo_came.mp3"), IsEmpty());

  rig.tap(rig.sprite("BT_close.png"));
  rig.advance(0.3);
  // The same point takes the bowl once the popup is gone, so it was the popup that held the touch
  // back.
  rig.touchDown(onCardAndBowl);
  EXPECT_TRUE(player.scene().isDragging);
}

TEST_F(Pancakes, ASceneThatFinishesWhileItFadesOutLeavesTheNextScenesPanelAlone) {
  reach(Screen::Pan_Cake_L1, 5);
  const StepScene& leaving = player.scene();
  player.perform();
  // A scene without a gesture has finished its last step.
  ASSERT_TRUE(rig.runUntil([&] { return !leaving.gesture(); }));
  rig.advance(0.7);  // Its panel is offered the next button 1 s after the last step, and fading takes 0.5 s.
  // Forgets the sounds of the first scene, so that the single one counted below falls after the
  // change of screens.
  rig.events.clear();
  ScreenManager::open(Screen::Pan_Cake_L2);
  rig.advance(1);
  EXPECT_EQ(rig.times("sound", "particle.mp3").size(), 1u);
  EXPECT_FALSE(rig.sprite("BT_Level_Next.png").visible);
}

TEST_F(Pancakes, CupsFillInOrderAndAToppingLetGoReturnsToItsBowl) {
  reach(Screen::Pan_Cake_L3, 1);
  // Writes one mark per cup, in order: x for a cup at full scale, a dash for one still unfilled.
  // Two pours into six cups read "xx----".
  const auto filled = [&](std::string_view picture, int cups) {
    std::string marks;
    for (int cup = 0; cup < cups; ++cup) marks += rig.sprites(picture)[cup]->scale.x == 1 ? 'x' : '-';
    return marks;
  };
  player.perform();
  player.perform();
  rig.advance(1);
  EXPECT_EQ(filled("mm3_mold_batter.png", 6), "xx----");

  player.playToStep(2);
  EXPECT_NEAR(rig.sprite("mm2_ani4.png").scale.x, 0.4, 0.001);
  const Gesture& topping = *player.scene().gesture();
  // Taking a topping removes it from the handles at once, so three become two. Letting it go off
  // target brings it back within 0.6 s, while a real drop leaves two for good.
  rig.touchDown(middleOf(topping.handles().back()));
  EXPECT_EQ(topping.handles().size(), 2u);
  rig.touchUp(board(900, 200));
  rig.advance(0.6);
  EXPECT_EQ(topping.handles().size(), 3u);

  player.perform();
  rig.advance(1);
  EXPECT_EQ(topping.handles().size(), 2u);
  EXPECT_EQ(filled("mm3_mold_blueberry.png", 3), "x--");
  player.playScene();
  EXPECT_EQ(filled("mm3_mold_chips.png", 3), "xxx");
}

TEST_F(Pancakes, TheOvenHumsFromStartUntilItIsSwitchedOffAndGivesBackTheBakedDish) {
  reach(Screen::Oven_Common, 6);
  const double start = player.perform();
  // Called only to run the game on to step 7; the time it returns is not needed.
  stepBegins(7);
  EXPECT_THAT(heard("sound", "done.mp3", start), ElementsAre(DoubleNear(8.5, kSlack)));
  EXPECT_EQ(rig.sprite("oven_door1.png").opacity, 255);
  // The loop still runs after the bell and ends only when step 7 is performed.
  EXPECT_EQ(rig.loops.size(), 1u);

  player.perform();
  EXPECT_THAT(rig.loops, IsEmpty());
  EXPECT_EQ(rig.sprite("oven_door1.png").opacity, 0);
  player.playScene();
  EXPECT_THAT(rig.sprites("mm4_before_bake.png"), IsEmpty());
  EXPECT_TRUE(rig.sprites("mm4_after_bake.png").back()->shown());
}

// The place depends on the dish and, for one that bakes twice, on the number of earlier visits:
// pita pizza is at 5 on the first and at 8 on the second.
TEST(Oven, ShowsEachDishAndKnowsItsPlaceInIt) {
  struct Case {
    Dish dish;
    int earlierVisits;
    int place;
    const char* picture;
  };
  GameRig rig;
  for (const auto& [dish, earlierVisits, place, picture] : {
           Case{Dish::Pancakes, 0, 4, "mm4_before_bake.png"},
           Case{Dish::ChocolateBread, 0, 4, "zb3_tray_before_bake.png"},
           Case{Dish::PitaPizza, 0, 5, "pp5_before_bake.png"},
           Case{Dish::PitaPizza, 1, 8, "pp8_before_bake.png"},
           Case{Dish::CinnamonRolls, 0, 5, "cr5_before_bake.png"},
           Case{Dish::Frittata, 0, 3, "po3_before_bake.png"},
       }) {
    // Set anew for each case and before the scene opens, because opening it raises the count and
    // sets the flag.
    OvenCount = earlierVisits;
    isCutScreen = false;
    rig.open(Screen::Oven_Common, dish);
    EXPECT_EQ(SubView, place) << picture;
    EXPECT_EQ(rig.sprites(picture).size(), 2u) << picture;
    EXPECT_EQ(OvenCount, earlierVisits + 1);
    EXPECT_TRUE(isCutScreen);
  }
}

}  // namespace
}  // namespace whisk::test
