/*
 * Checks how touches and keys travel from Input to layers, buttons and a scrolling strip. Fake
 * fingers are fed in through the rig, which also runs frames, or straight into Input when several
 * events must fall within one frame. Listeners write what reaches them into heard, and button
 * handlers leave notes, so a test can see who got a touch and who did not. A button that claims a
 * touch keeps it from the layers, which is why an empty heard is often part of the check.
 */
#include "tests/engine/listener.h"
#include "tests/engine/stage.h"

namespace engine::test {
namespace {

class Touches : public Stage {
 protected:
  // The name doubles as the note left when the button fires. The position is the centre, so a
  // button at x = 100 covers 50 to 150.
  Button& addButton(Node& parent, const std::string& name, Vec2 position) {
    auto& button = parent.add<Button>("any.png", note(name));
    button.size = {100, 100};
    button.position = position;
    return button;
  }

  // Must be declared before layer, which keeps a reference to it from the moment it is built.
  std::vector<std::string> heard;
  Listener& layer = scene.add<Listener>(heard);
  Input& input = runtime().input;
};

TEST_F(Touches, ReachEveryLayerTopmostFirst) {
  scene.add<Listener>(heard, "top ");
  rig.touchDown({1, 2});
  // Switches off touches only. The layer still hears the key below.
  layer.touchesOn = false;
  rig.touchUp({3, 4});
  rig.pressKey();
  EXPECT_THAT(heard, ElementsAre("top began 1 2", "began 1 2", "top ended 3 4", "top key", "key"));
}

TEST_F(Touches, MoveAtMostOnceAFrameAndOnlyWhileDown) {
  // No finger is down yet, so this move must leave no trace.
  rig.touchMove({9, 9});
  input.touchDown(0, {0, 0});
  // Goes straight into Input without running a frame, so 500 moves pile up and only the last
  // position is passed on by the step.
  for (float x = 1; x <= 500; ++x) input.touchMove(0, {x, 0});
  rig.step();
  // The finger is already at (500, 0), and a move to the same place is not reported.
  rig.touchMove({500, 0});
  input.touchMove(0, {501, 0});
  // The move to 501 is still waiting when the finger lifts. It must be delivered first, so that
  // the end does not overtake it.
  rig.touchUp({502, 0});
  EXPECT_THAT(heard, ElementsAre("began 0 0", "moved 500 0", "moved 501 0", "ended 502 0"));
}

TEST_F(Touches, OfASecondFingerAreHeardApartEvenWhenBothMoveInOneFrame) {
  layer.namesFingers = true;
  rig.touchDown({10, 10});
  rig.touchDown({500, 500}, 2);
  input.touchMove(2, {510, 500});
  input.touchMove(0, {20, 10});
  // Replaces finger 2's waiting position without disturbing finger 0's. Each finger is then
  // reported once, finger 2 first.
  input.touchMove(2, {520, 500});
  rig.step();
  rig.touchUp({520, 500}, 2);
  rig.touchUp({20, 10});
  EXPECT_THAT(heard, ElementsAre("began 10 10 by 0", "began 500 500 by 2", "moved 520 500 by 2", "moved 20 10 by 0",
                                 "ended 520 500 by 2", "ended 20 10 by 0"));
}

TEST_F(Touches, ThatAreCancelledEndOnceAndFireNoButton) {
  auto& button = addButton(scene, "button", {500, 500});
  button.pressZoom = 0.25f;
  rig.touchDown({1, 1});
  rig.touchDown({500, 500}, 1);
  EXPECT_FLOAT_EQ(button.scale.x, 1.25f);
  // The layer gets its end at the last known point, (1, 1), and the button shrinks back without
  // firing. The lifts that follow belong to no touch any more, or an end at (2, 2) would be heard
  // as well.
  input.cancelTouches();
  rig.touchUp({2, 2});
  rig.touchUp({500, 500}, 1);
  EXPECT_THAT(heard, ElementsAre("began 1 1", "ended 1 1"));
  EXPECT_THAT(notes(), IsEmpty());
  EXPECT_FLOAT_EQ(button.scale.x, 1);
}

TEST_F(Touches, AreDroppedDuringAFade) {
  nextScene(0.5f).add<Listener>(heard, "new ");
  // Neither the old layer nor the new one, which share one diary, may hear anything until the fade
  // of 0.5 seconds is over.
  rig.tap({1, 1});
  rig.pressKey();
  rig.advance(0.5);
  rig.touchDown({2, 2});
  EXPECT_THAT(heard, ElementsAre("new began 2 2"));
}

using Buttons = Touches;

TEST_F(Buttons, TheTopmostClaimsItsTouchAndFiresOnlyOnAReleaseInside) {
  addButton(scene, "below", {100, 100});
  addButton(scene, "above", {120, 100});
  // The buttons cover 50 to 150 and 70 to 170, so 110 lies in both and the later one wins.
  rig.touchDown({110, 100});
  rig.touchMove({400, 100});
  rig.touchUp({400, 100});
  EXPECT_THAT(notes(), IsEmpty());

  rig.touchDown({110, 100});
  rig.touchMove({400, 100});
  // Leaving the button does not give up the claim: coming back before the lift still fires. At 160
  // only the upper button is under the finger.
  rig.touchUp({160, 100});
  EXPECT_THAT(notes(), ElementsAre("above"));
  EXPECT_THAT(heard, IsEmpty());

  // A touch that starts outside stays with the layer even when it ends over a button.
  rig.touchDown({400, 100});
  rig.touchUp({110, 100});
  EXPECT_THAT(notes(), ElementsAre("above"));
  EXPECT_THAT(heard, ElementsAre("began 400 100", "ended 110 100"));
}

TEST_F(Buttons, ThatAreHiddenOrDisabledLetTheTouchThrough) {
  auto& menu = scene.add<Menu>();
  auto& button = addButton(menu, "button", {100, 100});
  for (bool* flag : {&button.visible, &button.enabled, &menu.visible, &menu.enabled}) {
    *flag = false;
    heard.clear();
    rig.tap(button);
    // The tap passes through to the layer as a began and an ended.
    EXPECT_EQ(heard.size(), 2u);

    *flag = true;
    rig.touchDown({100, 100});
    *flag = false;
    // The first finger took the button while it was active, and then the flag was cleared. A
    // second finger must pass through to the layer, adding two entries, and the first finger's
    // lift must not fire the button.
    rig.touchDown({100, 100}, 1);
    rig.touchUp({100, 100}, 1);
    EXPECT_EQ(heard.size(), 4u) << "nor is a held one taken over";
    rig.touchUp({100, 100});
    *flag = true;
  }
  EXPECT_THAT(notes(), IsEmpty());
  rig.tap(button);
  EXPECT_THAT(notes(), ElementsAre("button"));
}

TEST_F(Buttons, MayGoWhileHeldOrFromTheirOwnHandler) {
  auto& held = addButton(scene, "held", {100, 100});
  rig.touchDown({100, 100});
  held.remove();
  rig.step();
  rig.touchUp({100, 100});

  auto& popup = scene.add<Node>();
  auto& close = popup.add<Button>("any.png", [&] {
    // The handler removes the node that owns its button and then goes on using its captures, so it
    // must stay alive until it returns.
    popup.remove();
    note("closed")();
  });
  close.size = {100, 100};
  rig.tap(close);
  EXPECT_THAT(notes(), ElementsAre("closed"));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Buttons, TwoFingersCannotLeaveASceneTwice) {
  for (const float x : {100.f, 300.f}) {
    auto& button = scene.add<Button>("any.png", [&] {
      nextScene(0.5f);
      note("left")();
    });
    button.size = {100, 100};
    button.position = {x, 100};
    // Uses the x coordinate as finger number, so fingers 100 and 300 each hold a button. Both lift
    // without a frame in between, and once the first has started the change of scene the second
    // must do nothing.
    input.touchDown(static_cast<int>(x), button.position);
  }
  input.touchUp(100, {100, 100});
  input.touchUp(300, {300, 100});
  rig.advance(1);
  EXPECT_THAT(notes(), ElementsAre("left"));
}

class Strip : public Touches {
 protected:
  /// Drags at 20 pixels a frame, the last stride perhaps shorter, and leaves the finger down.
  void drag(float from, float to, int finger = 0) {
    rig.touchDown({from, 300}, finger);
    move(from, to, finger);
  }
  void move(float from, float to, int finger = 0) {
    while (from != to) {
      // Each stride covers 20 pixels or whatever is left, in the direction of the target, so from
      // 0 to 50 it visits 20, 40 and 50. The last stride lands exactly on the target for whole
      // numbers, which the loop's != relies on.
      rig.touchMove({from += std::copysign(std::min(20.f, std::abs(to - from)), to - from), 300}, finger);
    }
  }

  ScrollView& view = scene.add<ScrollView>(Size{1024, 768}, 3000);
  Button& button = addButton(view.content, "dish", {800, 300});
  // A live view of how far the strip has scrolled: 0 at the start and 1024 - 3000 = -1976 at the
  // far end.
  const float& offset = view.content.position.x;
};

TEST_F(Strip, AWanderingTapFiresTheButtonButADragCancelsIt) {
  rig.touchDown({800, 300});
  rig.touchMove({790, 305});
  rig.touchUp({790, 305});
  EXPECT_THAT(notes(), ElementsAre("dish"));
  EXPECT_EQ(offset, 0);

  drag(800, 600);
  // The full 200 pixels count. The small distance within which a touch still passes for a tap is
  // not lost from the scroll.
  EXPECT_EQ(offset, -200);
  rig.advance(0.5);
  rig.touchUp({600, 300});
  rig.advance(1);
  EXPECT_NEAR(offset, -200, 1) << "a finger that has come to rest does not flick";
  EXPECT_THAT(notes(), ElementsAre("dish"));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Strip, GlidesOnAfterAFlickUntilItRunsDownOrIsCaught) {
  drag(500, 300);
  rig.touchUp({300, 300});
  rig.advance(3);
  const float rest = offset;
  // The drag itself accounts for 200, so the glide must add more than another 200.
  EXPECT_LT(rest, -400);
  rig.advance(1);
  EXPECT_NEAR(offset, rest, 1);

  drag(500, 300);
  rig.touchUp({300, 300});
  rig.touchDown({300, 300});
  const float caught = offset;
  rig.advance(1);
  EXPECT_EQ(offset, caught);
}

TEST_F(Strip, StopsAtBothEnds) {
  for (const auto& [from, to, end] : {std::array{1000.f, 0.f, 1024.f - 3000}, std::array{0.f, 1000.f, 0.f}}) {
    // Three strokes of 1000 pixels exceed the 1976 that can be scrolled, so the strip is pushed
    // against its end whatever the glides add.
    for (int flicks = 0; flicks < 3; ++flicks) {
      drag(from, to);
      rig.touchUp({to, 300});
    }
    rig.advance(1);
    EXPECT_EQ(offset, end);
  }
}

// In each of these finger 1 still holds a control when finger 2 comes down on it, as when finger 1's lift has been
// lost on the way. Finger 2 takes the control over, and finger 1's late moves and lift do nothing to it.
TEST_F(Strip, AfterALostLiftAHeldButtonIsTakenOverAtItsOwnSizeAndFiresOnce) {
  auto& loose = addButton(scene, "loose", {200, 300});
  for (Button* held : {&loose, &button}) {
    SCOPED_TRACE(held == &loose ? "a button" : "a button in the strip");
    held->pressZoom = 0.25f;
    rig.touchDown(held->position, 1);
    rig.touchDown({500, 600}, 3);
    rig.touchUp({500, 600}, 3);
    EXPECT_FLOAT_EQ(held->scale.x, 1.25f) << "a finger elsewhere leaves a held button alone";

    rig.touchDown(held->position, 2);
    // Taking over must not enlarge the button a second time. If the zoomed size were taken as its
    // normal one, it would grow past 1.25 and come to rest above 1 after the lift.
    EXPECT_FLOAT_EQ(held->scale.x, 1.25f);
    rig.touchMove({1000, 700}, 1);
    rig.touchUp({1000, 700}, 1);
    EXPECT_FLOAT_EQ(held->scale.x, 1.25f);
    rig.touchUp(held->position, 2);
    EXPECT_FLOAT_EQ(held->scale.x, 1);
  }
  EXPECT_THAT(notes(), ElementsAre("loose", "dish"));
  EXPECT_EQ(offset, 0);
}

TEST_F(Strip, AfterALostLiftTheNextFingerScrollsIt) {
  for (const float on : {800.f, 500.f}) {
    SCOPED_TRACE(on == 800 ? "held on its button" : "dragged");
    const float start = offset;
    on == 800 ? rig.touchDown({on, 300}, 1) : drag(on, 400, 1);
    // Finger 2 moves the strip by -200. In the second round finger 1 has already dragged it by
    // -100, which makes -300.
    drag(700, 500, 2);
    // The old finger goes on moving 500 pixels to the right. Had it kept any hold on the strip,
    // the offset would show it.
    move(400, 900, 1);
    rig.touchUp({900, 300}, 1);
    EXPECT_EQ(offset, start - (on == 800 ? 200 : 300));
    rig.touchUp({500, 300}, 2);
    rig.advance(1);
  }
  EXPECT_THAT(notes(), IsEmpty());
}

}  // namespace
}  // namespace engine::test
