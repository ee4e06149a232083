/*
 * Runs actions on a node, lets the rig's time pass in frames, and compares the node's state or the
 * noted callbacks with values worked out by hand. The cases cover tweens, their sums and
 * sequences, exact timing over long chains, and callbacks that stop, remove or replace what is
 * running.
 */
#include "tests/engine/stage.h"

namespace engine::test {
namespace {

using testing::DoubleNear;

class Actions : public Stage {
 protected:
  /// Matches the time at which something was noted, counted from the start of the test.
  auto at(double seconds) const { return DoubleNear(start + seconds, Rig::kFrame / 2); }

  Node& node = scene.add<Node>();
  // The rig notes times on its own clock, so expected times are counted from here.
  const double start = rig.now;
};

TEST_F(Actions, TweensPassThroughTheMiddleAndEndOnTheirGoals) {
  node.position = {10, 20};
  node.rotation = 350;
  node.size = {100, 100};
  auto& door = scene.add<Node>();
  door.size = {100, 100};
  node.run(together(jumpTo(1, {110, 20}, 50), scaleTo(1, {3, 0}), rotateTo(1, 10), fadeTo(1, 55)));
  door.run(swivelBy(1, 120));

  // Half-way, the jump is at its top: x is 10 + 50 and y is 20 + 50. Opacity is midway from 255 to
  // 55, and the door, turned by 60 degrees, shows cos 60 = 0.5 of its width.
  rig.advance(0.5);
  EXPECT_THAT(node.position, IsAt(60, 70));
  EXPECT_THAT((Vec2{node.scale.x, node.scale.y}), IsAt(2, 0.5));
  EXPECT_NEAR(std::remainder(node.rotation, 360), 0, 0.01) << "the shorter way round";
  EXPECT_EQ(node.opacity, 155);
  EXPECT_THAT((Vec2{door.bounds().width, door.bounds().height}), IsAt(50, 100));

  rig.advance(0.5);
  EXPECT_THAT(node.position, IsAt(110, 20));
  EXPECT_EQ(node.scale, Scale(3, 0));
  EXPECT_EQ(node.rotation, 10);
  EXPECT_EQ(node.opacity, 55);
  EXPECT_EQ(node.runningActions(), 0);
}

TEST_F(Actions, MovesAndJumpsOnOneNodeAddUp) {
  node.run(moveTo(1, {100, 0}));
  node.run(moveBy(2, {0, 40}));
  node.run(jumpBy(2, {20, 0}, 30, 2));
  EXPECT_EQ(node.runningActions(), 3);
  // After 0.5 s the first move gives x 50, the second y 10. The jump is a quarter done, at the top
  // of its first hop, and adds 5 and 30: 55 and 40 in all.
  rig.advance(0.5);
  EXPECT_THAT(node.position, IsAt(55, 40));
  rig.advance(0.5);
  EXPECT_EQ(node.runningActions(), 2);
  rig.advance(1);
  EXPECT_THAT(node.position, IsAt(120, 40));
}

TEST_F(Actions, AGoalIsApproachedFromWhereTheNodeIsWhenItsTurnComes) {
  node.run(sequence(wait(1), hide(), placeAt({200, 0}), show(), together(moveTo(1, {100, 0}), scaleTo(1, 1))));
  rig.advance(0.5);
  // Changed while the sequence still waits. The scaling must start from this 5, so half-way to 1
  // it is at 3.
  node.scale = 5;
  rig.advance(1);
  EXPECT_THAT(node.position, IsAt(150, 0));
  EXPECT_NEAR(node.scale.x, 3, 0.01);
  EXPECT_TRUE(node.visible);
}

TEST_F(Actions, BackEasingBacksUpAndOvershoots) {
  node.run(easeBackInOut(moveTo(1, {100, 0})));
  rig.advance(0.25);
  EXPECT_LT(node.position.x, -5);
  rig.advance(0.5);
  EXPECT_GT(node.position.x, 105);
  rig.advance(0.25);
  EXPECT_THAT(node.position, IsAt(100, 0));
}

TEST_F(Actions, LongChainsDoNotDrift) {
  // A round takes 0.021 + 0.004 = 0.025 s, which is one and a half frames, so 400 rounds take 10 s
  // only if the time left over at the end of a round goes to the next.
  node.run(
      sequence(repeat(400, sequence(wait(0.021f), together(wait(0.001f), rotateBy(0.004f, 1)))), call(note("end"))));
  node.every(0.025f, note("tick"));
  rig.advance(10);
  EXPECT_THAT(rig.times("note", "end"), ElementsAre(at(10)));
  EXPECT_EQ(rig.times("note", "tick").size(), 400u);
  EXPECT_NEAR(node.rotation, 400, 0.01);
}

// Without a limit of one round a frame, a round of no length would repeat for ever within one
// update.
TEST_F(Actions, ARoundThatTakesNoTimeRunsOnceAFrame) {
  node.everyFrame(note("frame"));
  node.every(0, note("no wait"));
  rig.advance(1);
  EXPECT_EQ(rig.times("note", "frame").size(), 60u);
  EXPECT_EQ(rig.times("note", "no wait").size(), 60u);
}

// All four fall due at 0.6 s. Neither the node's z, nor its place in the scene, nor a wait split
// in three may change the order.
TEST_F(Actions, CallbacksDueTogetherRunInTheOrderOfStarting) {
  auto& behind = scene.add<Node>();
  behind.z = -1;
  node.run(sequence(wait(0.1f), wait(0.2f), wait(0.3f), call(note("first"))));
  behind.after(0.6f, note("second"));
  rig.advance(0.5);
  scene.after(0.1f, note("third"));
  node.after(0.1f, note("fourth"));
  rig.advance(0.1);
  EXPECT_THAT(notes(), ElementsAre("first", "second", "third", "fourth"));
}

TEST_F(Actions, ACallbackMayStopItsOwnActionAndStartAnother) {
  // Stops everything on the node while its own sequence is running: the note after it and the
  // other one due at the same moment must both stay silent. The new action, started at 0.5, is due
  // at 1.
  const auto restart = [&] {
    node.stopActions();
    node.after(0.5f, note("fresh"));
  };
  node.run(forever(together(sequence(wait(0.5f), call(restart), call(note("stale"))), wait(2))));
  node.after(0.5f, note("stale"));
  rig.advance(3);
  EXPECT_THAT(notes(), ElementsAre("fresh"));
  EXPECT_THAT(rig.times("note", "fresh"), ElementsAre(at(1)));
}

TEST_F(Actions, ACallbackMayRemoveItsNodeOrReplaceTheScene) {
  node.run(sequence(removeSelf(), call(note("after removal"))));
  scene.whenDestroyed(note("scene gone"));
  // The old scene lives until the update is over, so the next call in the sequence still runs, but
  // the one after another wait does not.
  scene.run(sequence(wait(0.1f), call([] { nextScene(); }), call(note("same update")), wait(0.1f), call(note("late"))));
  rig.advance(1);
  EXPECT_THAT(notes(), ElementsAre("same update", "scene gone"));
}

}  // namespace
}  // namespace engine::test
