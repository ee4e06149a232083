// The hand is placed on the stretched board, and much of what it shows is not.
#include "tests/game/scenes/dish_fixture.h"

namespace whisk::test {
namespace {

class TaskHints : public testing::WithParamInterface<Size>, public DishFixture {
 protected:
  TaskHints() : DishFixture(Dish::Pancakes, {.screen = GetParam()}) {}

  const Sprite& hand() const { return rig.sprite("Indication_Hand.png"); }
  /// The point straight below the fingertip, level with a box.
  Vec2 shownAt(Rect box) const {
    return {hand().toScreen()(Vec2{hand().centre().x, hand().size.height}).x, box.centre().y};
  }

  void followHand(const StepScene& scene) {
    const Node& handle = scene.gesture()->handles().front();
    const bool inBowl = handle.parent() != &scene;  // Then the hand shows the bowl, and not one piece of several.
    rig.touchDown(inBowl ? middleOf(handle) : shownAt(handle.bounds()));
    EXPECT_TRUE(scene.isDragging);
    const Rect target = scene.gesture()->target();
    EXPECT_TRUE(hand().visible || handle.bounds().intersects(target)) << "a stir must work from where the tool rests";
    rig.touchMove(shownAt(target));
    EXPECT_FALSE(hand().visible);  // It goes as soon as the tool has done something.
    rig.touchUp({});
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, TaskHints, testing::Values(Size{640, 480}, Size{1120, 480}), sizeName);

TEST_P(TaskHints, AToolCanBeTakenAndUsedWhereTheHandPoints) {
  using enum Screen;
  for (const Screen screen :
       {Pan_Cake_L1, Pan_Cake_L2, Pan_Cake_L3, Oven_Common, Chocolate_Bread_L1, Chocolate_Bread_L2, Chocolate_Bread_L3,
        Cinnamon_Rolls_L1, Cinnamon_Rolls_L2, Cinnamon_Rolls_L3, Cinnamon_Rolls_L4, Cinnamon_Rolls_L5,
        Cinnamon_Rolls_L6, FarittataScreen1}) {
    isCutScreen = false;
    reach(screen, 1);
    const StepScene& scene = player.scene();
    for (int step = 1; scene.gesture(); ++step) {
      SCOPED_TRACE(screenFactories[screen].name + numbered(" step %d", step));
      player.playToStep(step);
      if (hand().visible) followHand(scene);
      player.playUntil([&] { return scene.currentStep > step; });
    }
  }
}

TEST_P(TaskHints, TheHandShowsAStirringToolWhereItRestsOnTheBowl) {
  using enum Screen;
  // How far to the right of the tool the hand points, in points of the work area.
  for (const auto& [screen, step, offset] : {std::tuple{Pan_Cake_L1, 5, -48.f}, {Cinnamon_Rolls_L2, 9, -6.f}}) {
    SCOPED_TRACE(screenFactories[screen].name);
    reach(screen, step);
    const Node& tool = player.scene().gesture()->handles().front();
    const auto shown = [&] { return (hand().position.x - tool.position.x) / minscale1; };
    EXPECT_NEAR(shown(), offset, 12);
    rig.touchDown(tool.position);
    rig.touchUp(tool.position);
    player.playToStep(step);
    EXPECT_NEAR(shown(), offset, 12) << "after a lift";
  }
}

}  // namespace
}  // namespace whisk::test
