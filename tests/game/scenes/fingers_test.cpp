#include <gmock/gmock.h>

#include "tests/autoplay/player.h"

namespace whisk::test {
namespace {

/// A held tool belongs to the finger that took it: another finger that moves and lifts (a palm, a sibling's hand)
/// neither pulls the tool to itself nor drops it, in every kind of drag of both scene frames.
TEST(Fingers, ASecondFingerNeitherPullsNorDropsWhatTheFirstHolds) {
  struct Case {
    const char* what;
    Dish dish;
    Screen screen;
    int step;
  };
  for (const Case& c : std::vector<Case>{
           {"a bowl to pour", Dish::Pancakes, Screen::Pan_Cake_L1, 1},
           {"a whisk that stirs", Dish::Pancakes, Screen::Pan_Cake_L1, 5},
           {"a rolling pin", Dish::CinnamonRolls, Screen::Cinnamon_Rolls_L4, 2},
           {"a butter knife", Dish::CinnamonRolls, Screen::Cinnamon_Rolls_L4, 3},
           {"a brush", Dish::CinnamonRolls, Screen::Cinnamon_Rolls_L4, 10},
           {"a portion of dough", Dish::PitaPizza, Screen::PitaPizzaScree2, 1},
           {"a spoon that spreads sauce", Dish::PitaPizza, Screen::PitaPizzaScree7, 1},
           {"a bottle of oil", Dish::Pasta, Screen::PastaScreen3, 2},
           {"a donut to dip", Dish::SourCreamDonuts, Screen::SourcreamdonutScreen4, 1},
       }) {
    SCOPED_TRACE(c.what);
    GameRig rig;
    Player player(rig);
    rig.open(c.screen, c.dish);
    player.playToStep(c.step);
    StepScene& scene = player.scene();
    const Node& held = scene.gesture()->handles().front();
    const Vec2 grip = middleOf(held);

    rig.touchDown(grip);
    rig.touchMove(grip + Vec2{4, -3});
    ASSERT_TRUE(scene.isDragging);
    const Vec2 before = held.position;

    constexpr int kPalm = 1;
    const Vec2 palm = board(120, 110);
    rig.touchDown(palm, kPalm);
    for (int frame = 1; frame <= 10; ++frame) rig.touchMove(palm + Vec2{frame * 30.f, frame * 12.f}, kPalm);
    rig.touchUp(palm + Vec2{300, 120}, kPalm);
    EXPECT_NEAR((held.position - before).length(), 0, 0.01);
    EXPECT_TRUE(scene.isDragging);

    // The first finger still has it, and lets it go.
    rig.touchUp(grip + Vec2{4, -3});
    EXPECT_FALSE(scene.isDragging);
  }
}

}  // namespace
}  // namespace whisk::test
