/*
 * Covers the director's change of scenes, with and without a fade, and how time, posted work and
 * chance behave. `Scenes` and `Time` are the same fixture under two names, which only group the
 * tests. Scenes report through notes, their destruction included, so the order of the notes shows
 * who ran and who was let go.
 */
#include <thread>

#include "tests/engine/stage.h"

namespace engine::test {
namespace {

using Scenes = Stage;
using Time = Stage;

TEST_F(Scenes, BothRunDuringAFadeAndTheOldOneGoesAtItsEnd) {
  scene.after(0.8f, note("old"));
  scene.whenDestroyed(note("old gone"));
  Scene& next = nextScene(1);
  next.after(0.2f, note("new"));
  EXPECT_EQ(director().runningScene(), &scene) << "not before the next update";

  // At 0.9 s the fade of 1 s is still on: both scenes have had their callbacks, the new one
  // already counts as running, and input is off. The next 0.15 s takes it past its end.
  rig.advance(0.9);
  EXPECT_EQ(director().runningScene(), &next);
  EXPECT_THAT(notes(), ElementsAre("new", "old"));
  EXPECT_FALSE(director().takesInput());
  rig.advance(0.15);
  EXPECT_THAT(notes(), ElementsAre("new", "old", "old gone"));
  EXPECT_TRUE(director().takesInput());
}

TEST_F(Scenes, TheLastRequestWinsWheneverItComes) {
  // A delay of 0 asks again before the first request has taken effect; the others fall within its
  // fade.
  for (const double delay : {0.0, 0.2, 0.5, 0.8}) {
    for (const float fade : {0.f, 1.f}) {
      SCOPED_TRACE(testing::Message() << "after " << delay << " with a fade of " << fade);
      rig.events.clear();
      director().runningScene()->whenDestroyed(note("gone"));
      nextScene(1).whenDestroyed(note("gone"));
      rig.advance(delay);
      const Scene& last = nextScene(fade);
      ASSERT_TRUE(rig.runUntil([] { return director().takesInput(); }, 1.1));
      EXPECT_EQ(director().runningScene(), &last);
      // The scene that was running and the one overtaken must each be destroyed exactly once.
      EXPECT_THAT(notes(), ElementsAre("gone", "gone"));
    }
  }
}

TEST_F(Scenes, EitherMayAskForAThirdInMidFade) {
  // Holds the newest request, whichever scene made it.
  Scene* third = nullptr;
  scene.after(0.7f, [&] { third = &nextScene(1); });
  nextScene(1).after(0.9f, [&] { third = &nextScene(1); });
  rig.advance(2);
  EXPECT_EQ(director().runningScene(), third);
  EXPECT_TRUE(director().takesInput());
}

TEST_F(Time, PassesAlikeAtAnyFrameRate) {
  for (const int hertz : {30, 60, 144}) {
    auto& node = scene.add<Node>();
    // This is 100 units a second in rounds of 0.13 s, which fit none of the frame lengths. Two
    // seconds are 15 rounds and 0.05 s more, 195 + 5 units, if no time is lost between rounds.
    node.run(forever(moveBy(0.13f, {13, 0})));
    for (int frame = 0; frame < 2 * hertz; ++frame) runtime().update(1.0 / hertz);
    EXPECT_THAT(node.position, IsAt(200, 0)) << hertz;
  }
}

TEST_F(Time, DoesNotJumpAfterAStallAndStandsStillWhileFramesAreOff) {
  scene.run(moveBy(10, {1000, 0}));
  runtime().update(5);
  const Vec2 afterStall = scene.position;
  // At 100 units a second, the full 5 s would have moved it by 500. Below 10, less than 0.1 s was
  // counted.
  EXPECT_THAT(afterStall.x, testing::AllOf(testing::Gt(0), testing::Lt(10)));

  director().framesRunning = false;
  rig.advance(1);
  EXPECT_EQ(scene.position, afterStall);
}

TEST_F(Time, PostedWorkRunsOnceOnTheNextTurnEvenWhileFramesAreOff) {
  director().framesRunning = false;
  // Joining the thread ensures that both are posted before the checks. Work posted by posted work
  // waits for the turn after.
  std::thread([&] {
    post(note("first"));
    post([&] { post(note("second")); });
  }).join();
  EXPECT_THAT(notes(), IsEmpty());
  rig.step();
  EXPECT_THAT(notes(), ElementsAre("first"));
  rig.advance(1);
  EXPECT_THAT(notes(), ElementsAre("first", "second"));
}

TEST(Chance, FollowsTheSeed) {
  const auto draws = [](std::uint32_t seed) {
    // A new rig for each call starts the draws from the seed again.
    const Rig rig({.seed = seed});
    return std::vector{chance().below(1000), chance().below(1000), chance().below(1000)};
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
}

}  // namespace
}  // namespace engine::test
