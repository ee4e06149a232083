#pragma once

#include <gmock/gmock.h>

#include "tests/autoplay/player.h"

namespace whisk::test {

/// Names a test after the screen that it is played on.
inline std::string sizeName(const testing::TestParamInfo<Size>& test) {
  return numbered(numbered("%dx%d", test.param.width), test.param.height);
}

/// A game in which the scenes of a dish are played, and their timelines measured.
class DishFixture : public testing::Test {
 protected:
  /// Each hand-over from one action to another may cost a frame.
  static constexpr double kSlack = 0.06;

  explicit DishFixture(Dish cooked, RigOptions options = {}) : dish(cooked), rig(std::move(options)) {}

  void reach(Screen screen, int step) {
    rig.open(screen, dish);
    player.playToStep(step);
    rig.events.clear();
  }

  /// When a sound was heard, counted from `start`.
  std::vector<double> heard(std::string_view kind, std::string_view file, double start) const {
    auto times = rig.times(kind, file);
    for (double& time : times) time -= start;
    return times;
  }
  static auto at(const std::vector<double>& times) { return testing::Pointwise(testing::DoubleNear(kSlack), times); }

  /// When the condition first holds. The test fails if it has not within the rig's budget.
  double when(const std::function<bool()>& condition, const std::string& awaited = "the condition") {
    EXPECT_TRUE(rig.runUntil(condition)) << "waited in vain for " << awaited;
    return rig.now;
  }
  double stepBegins(int step) {
    return when([&] { return player.scene().currentStep == step; }, "step " + std::to_string(step));
  }
  double sceneEnds() {
    return when([&] { return rig.sprite("BT_Level_Next.png").shown(); }, "the next button");
  }

  /// Wiggles a finger that is down.
  void wiggle(Vec2 point, double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) rig.touchMove(point + Vec2{frame % 2 * 9.f, 0});
  }

  /// A closing popup switches touches on, whatever the scene is doing.
  void openAndClosePopup() {
    rig.pressKey();
    rig.tap(rig.sprite("BT_close.png"));
    rig.advance(0.3);
    ASSERT_TRUE(player.scene().touchesOn);
  }

  const Dish dish;
  GameRig rig;
  Player player{rig};
};

}  // namespace whisk::test
