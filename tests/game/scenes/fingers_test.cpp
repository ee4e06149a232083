#include <gmock/gmock.h>

#include <cmath>

#include "tests/autoplay/player.h"

namespace whisk::test {
namespace {

struct Case {
  const char* what;
  Dish dish;
  Screen screen;
  int step;
};

const Case kBowl{"a bowl to pour", Dish::Pancakes, Screen::Pan_Cake_L1, 1};
const Case kWhisk{"a whisk that stirs", Dish::Pancakes, Screen::Pan_Cake_L1, 5};
const Case kDough{"a portion of dough", Dish::PitaPizza, Screen::PitaPizzaScree2, 1};

// Neither is 0, which is where a scene that forgot its holder would find one.
constexpr int kFirst = 3;
constexpr int kSecond = 7;

/// A cooking scene at the hint of a step, whose tool the first finger has taken and moved a little.
class HeldTool {
 public:
  explicit HeldTool(const Case& c) : player(rig) {
    rig.open(c.screen, c.dish);
    player.playToStep(c.step);
    grip = middleOf(scene().gesture()->handles().front());
    rig.touchDown(grip, kFirst);
    rig.touchMove(grip + Vec2{4, -3}, kFirst);
    if (!scene().isDragging || !scene().gesture()->held()) throw std::runtime_error("nothing was taken");
  }

  /// What follows the finger, which for something taken out of a bowl is not the bowl.
  const Node& held() const { return *scene().gesture()->held(); }
  Rect target() const { return scene().gesture()->target(); }

  /// Whether a control, which would claim the touch before the scene heard it, lies under a point.
  bool onAControl(Vec2 point) const {
    bool found = false;
    director().runningScene()->forEach(
        [&](Node& node) { found |= dynamic_cast<engine::Control*>(&node) && node.shown() && node.covers(point); });
    return found;
  }

  /// Goes round the target's middle, for as long as the scene lets the tool be held.
  void workOnTarget(int finger) {
    const float radius = 30 * minscale1;
    for (int frame = 0; scene().isDragging && frame < 60 * 60; ++frame) {
      const float turn = frame * 0.4f;
      rig.touchMove(target().centre() + Vec2{std::cos(turn), std::sin(turn)} * radius, finger);
    }
  }

  StepScene& scene() const { return player.scene(); }

  GameRig rig;
  Player player;
  Vec2 grip;
};

/// A held tool belongs to the finger that holds it: another finger that comes down beside it, passes over the tool's
/// target and lifts there (a palm, a sibling's hand) neither pulls the tool to itself nor drops it, in every kind of
/// drag of both scene frames.
TEST(Fingers, ASecondFingerNeitherPullsNorDropsWhatTheFirstHolds) {
  for (const Case& c : std::vector<Case>{
           kBowl,
           kWhisk,
           {"a rolling pin", Dish::CinnamonRolls, Screen::Cinnamon_Rolls_L4, 2},
           {"a butter knife", Dish::CinnamonRolls, Screen::Cinnamon_Rolls_L4, 3},
           {"a brush", Dish::CinnamonRolls, Screen::Cinnamon_Rolls_L4, 10},
           kDough,
           {"a spoon that spreads sauce", Dish::PitaPizza, Screen::PitaPizzaScree7, 1},
           {"a bottle of oil", Dish::Pasta, Screen::PastaScreen3, 2},
           {"a donut to dip", Dish::SourCreamDonuts, Screen::SourcreamdonutScreen4, 5},
       }) {
    SCOPED_TRACE(c.what);
    HeldTool tool(c);
    GameRig& rig = tool.rig;

    // It follows the finger that took it.
    const Vec2 before = middleOf(tool.held());
    rig.touchMove(tool.grip + Vec2{8, -6}, kFirst);
    EXPECT_NEAR((middleOf(tool.held()) - before - Vec2{4, -3}).length(), 0, 0.01);
    const Vec2 held = middleOf(tool.held());

    const Vec2 palm = board(120, 110);
    ASSERT_FALSE(tool.held().covers(palm) || tool.onAControl(palm));
    rig.touchDown(palm, kSecond);
    const Vec2 over = tool.target().centre();
    for (int frame = 1; frame <= 10; ++frame) rig.touchMove(palm + (over - palm) * (frame / 10.f), kSecond);
    for (int frame = 1; frame <= 10; ++frame) rig.touchMove(over + Vec2{frame * 3.f, -frame * 2.f}, kSecond);
    rig.touchUp(over, kSecond);
    EXPECT_NEAR((middleOf(tool.held()) - held).length(), 0, 0.01);
    EXPECT_EQ(tool.scene().holder(), kFirst);

    // The first finger still has it, and lets it go.
    rig.touchUp(tool.grip + Vec2{8, -6}, kFirst);
    EXPECT_FALSE(tool.scene().isDragging);
  }
}

/// Some platforms lose a lift now and then. The tool that the finger held is then taken over by the next finger that
/// comes down on it, and that finger finishes the step. The old finger, should it be heard again, does nothing to it.
TEST(Fingers, AfterALostLiftTheNextFingerOnTheToolTakesItOverAndFinishesTheStep) {
  for (const Case& c : {kBowl, kWhisk, kDough}) {
    SCOPED_TRACE(c.what);
    HeldTool tool(c);
    GameRig& rig = tool.rig;
    // The first finger's lift is lost: the scene never hears it.

    const Vec2 beside = board(120, 110);
    ASSERT_FALSE(tool.held().covers(beside) || tool.onAControl(beside));
    rig.tap(beside);
    EXPECT_EQ(tool.scene().holder(), kFirst) << "a finger that came down beside the tool took it";

    rig.touchDown(middleOf(tool.held()), kSecond);
    EXPECT_EQ(tool.scene().holder(), kSecond);
    const Vec2 taken = middleOf(tool.held());
    rig.touchMove(board(900, 700), kFirst);
    rig.touchUp(board(900, 700), kFirst);
    EXPECT_TRUE(tool.scene().isDragging);
    EXPECT_NEAR((middleOf(tool.held()) - taken).length(), 0, 0.01);

    const Vec2 over = tool.target().centre();
    tool.workOnTarget(kSecond);
    EXPECT_FALSE(tool.scene().isDragging);
    rig.touchUp(over, kSecond);
    EXPECT_TRUE(rig.runUntil([&] { return tool.scene().currentStep == c.step + 1; })) << "the step did not move on";
  }
}

}  // namespace
}  // namespace whisk::test
