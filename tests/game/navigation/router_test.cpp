/*
 * Checks where the game goes next: the router's way through each dish, and the fades and failures
 * of the screen manager that opens the screens. The router is asked step by step without letting
 * the fades run, and the rig notes what was requested. indexScene tells the two ways of opening
 * apart, so it is reset before each request.
 */
#include "game/navigation/router.h"

#include "game/navigation/screen_manager.h"
#include "tests/game/frame_rig.h"

namespace whisk::test {
namespace {

using enum Screen;

TEST(Router, EveryDishGoesItsWayAndNoFurther) {
  // Entry n - 1 is the screen opened after step n. For pasta, steps 1 and 2 open its second and
  // third screens, step 3 opens Tap_To_Eat and later steps open nothing. A screen may occur twice,
  // as the oven does for the pita pizza, so the step and not the current screen decides.
  const std::map<Dish, std::vector<Screen>> ways{
      {Dish::None, {}},
      {Dish::Pancakes, {Pan_Cake_L2, Pan_Cake_L3, Oven_Common, Tap_To_Eat}},
      {Dish::ChocolateBread, {Chocolate_Bread_L2, Chocolate_Bread_L3, Oven_Common, Chocolate_Bread_L3, Tap_To_Eat}},
      {Dish::PitaPizza,
       {PitaPizzaScree2, PitaPizzaScree3, PitaPizzaScree4, Oven_Common, PitaPizzaScree6, PitaPizzaScree7, Oven_Common,
        Tap_To_Eat}},
      {Dish::CinnamonRolls,
       {Cinnamon_Rolls_L2, Cinnamon_Rolls_L3, Cinnamon_Rolls_L4, Oven_Common, Cinnamon_Rolls_L5, Cinnamon_Rolls_L6,
        Tap_To_Eat}},
      {Dish::Frittata, {PotatoAndOnionScreen2, Oven_Common, Tap_To_Eat}},
      {Dish::SourCreamDonuts, {SourcreamdonutScreen2, SourcreamdonutScreen3, SourcreamdonutScreen4, Tap_To_Eat}},
      {Dish::Pasta, {PastaScreen2, PastaScreen3, Tap_To_Eat}},
  };
  // These screens leave indexScene as it was; the others on the ways set it to 1.
  const std::set openedDirectly{PitaPizzaScree2,       PitaPizzaScree3,       PitaPizzaScree4,
                                PitaPizzaScree6,       PitaPizzaScree7,       PotatoAndOnionScreen2,
                                SourcreamdonutScreen2, SourcreamdonutScreen3, SourcreamdonutScreen4,
                                PastaScreen2,          PastaScreen3};

  FrameRig rig(Pan_Cake_L1);
  for (const auto& [dish, way] : ways) {
    // The longest way has eight screens, so step 9 lies past the end of all of them.
    for (int step = 0; step < 10; ++step) {
      SCOPED_TRACE(testing::Message() << "dish " << static_cast<int>(dish) << ", step " << step);
      rig.opened.clear();
      indexScene = 0;
      openSceneAfter(dish, step);
      if (step == 0 || step > std::ssize(way)) {
        EXPECT_THAT(rig.opened, IsEmpty());
      } else {
        EXPECT_THAT(rig.opened, ElementsAre(way[step - 1]));
        EXPECT_EQ(indexScene, openedDirectly.contains(way[step - 1]) ? 0 : 1);
      }
    }
  }
}

TEST(ScreenManager, EachScreenComesWithItsOwnFade) {
  FrameRig rig(Pan_Cake_L1);
  // The expected index goes 1, 0, 1, so the last two calls must each write it; a value left over
  // from the call before would fail.
  for (const auto& [open, seconds, index] : {std::tuple{&ScreenManager::onPhoto, 0.0, 1},
                                             {&ScreenManager::onSplash, 0.25, 0},
                                             {&ScreenManager::onLevelSelect, 0.5, 1}}) {
    const double start = rig.now;
    open();
    ASSERT_TRUE(rig.runUntil([] { return director().takesInput(); }));
    EXPECT_NEAR(rig.now - start, seconds, 0.02);
    EXPECT_EQ(indexScene, index);
  }
}

TEST(ScreenManager, AScreenWithoutAFactoryIsLoggedAndNotOpened) {
  FrameRig rig(Pan_Cake_L1);
  screenFactories.erase(PastaScreen1);
  ScreenManager::onPastaScreen1();
  // Input is still taken right after the call, so no fade was begun towards a screen that can't be
  // made.
  EXPECT_TRUE(director().takesInput());
  EXPECT_THAT(rig.details("log"), testing::Contains(testing::HasSubstr("no factory")));
}

}  // namespace
}  // namespace whisk::test
