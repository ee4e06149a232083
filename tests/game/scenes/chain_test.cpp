// The frame of the chain scenes and the gestures that they share.
#include "game/scenes/steps/stove_scene.h"
#include "tests/game/scenes/chain_rig.h"

namespace whisk::test {
namespace {

using enum Screen;

constexpr auto kHand = "Indication_Hand.png";
constexpr auto kNext = "BT_Level_Next.png";
constexpr auto kStars = "particle.mp3";

bool near(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.5f; }

// The moment keeps a reference to the layer, so the layer has to outlive the timeline it is used
// in.
ChainRig::Moment grown(double time, const Node& layer) {
  return {time, "layer grown", [&layer] { return layer.scale.x >= 1; }};
}

TEST(ChainScene, OpensWithTwoToolsOfWhichOnlyTheFirstCanBePicked) {
  ChainRig rig(PitaPizzaScree1);
  const Sprite& flour = rig.sprite("flour.png");
  const Sprite& oil = rig.sprite("oil1.png");
  // The times count from one common start: the step begins at 1.0, and the voice, the hand and the
  // touches follow together at 2.5.
  rig.expectTimeline({rig.nextStep(1.0), rig.heard(2.5, "c_add flour.mp3"), rig.seen(2.5, kHand), rig.touchesOn(2.5)});
  EXPECT_TRUE(near(flour.position, {722, 562}));
  EXPECT_TRUE(near(oil.position, {722, 290}));

  // Touches are on by now, so it is the running step that turns the second tool away.
  rig.touchDown(oil.position);
  EXPECT_FALSE(rig.scene().isDragging);
}

TEST(ChainScene, AToolLetGoEarlyJumpsHomeAndIsOfferedAgain) {
  ChainRig rig(PitaPizzaScree1);
  rig.player.playToStep(1);
  const Tool& flour = rig.tool();
  rig.touchDown(flour.position);
  // This point is off the target, so the flour stays in the hand, with its carried picture and
  // raised above the rest.
  rig.touchMove({850, 300});
  EXPECT_EQ(flour.picture(), "flour1.png");
  EXPECT_EQ(flour.z, 20);
  rig.touchUp({850, 300});

  // The tool is home after 0.5 seconds and looks untouched at 0.6, but can't be picked again
  // before 0.9.
  rig.expectTimeline({{0.5, "home", [&] { return near(flour.position, flour.rest); }},
                      rig.seen(0.6, "flour.png"),
                      rig.seen(0.6, kHand),
                      rig.touchesOn(0.9)});
  EXPECT_EQ(flour.z, 5);
  EXPECT_FLOAT_EQ(flour.scale.x, 1);
}

TEST(ChainScene, OnlyTheFullFormWatchesForAClosingPopup) {
  for (const auto& [screen, watches] : {std::pair{PitaPizzaScree1, true}, {PitaPizzaScree2, false}}) {
    ChainRig rig(screen);
    // The full form takes the signal, clears it and switches touches on. The other form leaves it
    // standing for someone else to read.
    RingIndex = PopupClosed;
    rig.step();
    EXPECT_EQ(rig.scene().touchesOn, watches);
    EXPECT_EQ(RingIndex == NoSignal, watches);
  }
}

TEST(ChainScene, TouchesBeforeTheFirstStepAndAfterTheLastFindNoTool) {
  ChainRig rig(PitaPizzaScree4);
  const auto touchEverywhere = [&] {
    for (const Vec2 point : {Vec2{722, 562}, {722, 302}, {324, 380}}) {
      // Touches are forced on for each point, so a refusal can only come from there being no step
      // that wants a tool.
      rig.scene().TouchStatus(true);
      rig.touchDown(point);
      EXPECT_FALSE(rig.scene().isDragging);
      rig.touchUp(point);
    }
  };
  touchEverywhere();
  ASSERT_EQ(rig.scene().currentStep, 0);
  rig.player.playScene();
  touchEverywhere();
}

TEST(ChainScene, AToolPickedWhileItSlidesInEndsAtItsRestPoint) {
  ChainRig rig(PitaPizzaScree3);
  rig.tap(rig.sprite("stove_button.png"));
  const Sprite& oil = rig.sprite("oil1.png");
  // Catches the bottle between 800 and 1000, still on its way to its rest point at 722.
  ASSERT_TRUE(rig.runUntil([&] { return oil.position.x < 1000; }));
  ASSERT_GT(oil.position.x, 800);
  rig.touchDown(oil.position);
  ASSERT_TRUE(rig.scene().isDragging);
  rig.touchUp(oil.position);
  // Long enough for the slide and the jump home to end; whichever finishes last must leave the
  // bottle at 722 and not where it was let go.
  rig.advance(2);
  EXPECT_TRUE(near(oil.position, {722, 562}));
}

TEST(ChainScene, ALateSwitchOnCannotStartARunningChainAgain) {
  ChainRig rig(PitaPizzaScree6);
  rig.player.playToStep(5);
  rig.dropTool();
  ASSERT_TRUE(rig.runUntil([&] { return rig.scene().currentStep == 6; }));
  const Tool& bowl = rig.tool();
  ASSERT_TRUE(rig.runUntil([&] { return bowl.position.x < 1000; }));
  // The signal of a closing popup switches touches on early, so the bowl can be dropped while its
  // own arrival is still running.
  RingIndex = PopupClosed;
  rig.step();
  rig.dropTool();

  // The arrival's own hint and switch-on are still to come.
  while (rig.scene().currentStep == 6) {
    // Sent again before each touch, so touches are switched on and it is the running chain that
    // must refuse the bowl.
    RingIndex = PopupClosed;
    rig.step();
    rig.touchDown(bowl.position);
    ASSERT_FALSE(rig.scene().isDragging);
    ASSERT_FALSE(rig.shows(kHand));
    rig.touchUp(bowl.position);
    // Ends the loop with a failure if the chain gets stuck, instead of letting it spin for good.
    ASSERT_LT(rig.now, 120);
  }
  rig.advance(10);
  EXPECT_EQ(rig.scene().currentStep, 7);
  // The next tool waits at its rest point and the count stands at 7, so the bowl's chain ran
  // through once and not twice.
  EXPECT_TRUE(near(rig.tool().position, {397, 477}));
}

TEST(Chain, SomeContainersOpenAsTheyAreTakenAndOthersOnlyToPour) {
  struct Case {
    Screen screen;
    int step;
    const char* carried;
    const char* pouring;
  };
  // Where both pictures are the same, the container opens as it is picked up; in the other cases
  // the picture changes again for pouring.
  for (const Case& c :
       {Case{PitaPizzaScree1, 2, "oil2.png", "oil3.png"}, Case{PitaPizzaScree3, 2, "oil1.png", "oil3.png"},
        Case{SourcreamdonutScreen1, 7, "baking_powder.png", "baking_powder1.png"},
        Case{SourcreamdonutScreen4, 3, "water1.png", "water3.png"},
        Case{PastaScreen1, 3, "bottle_1.png", "bottle_1.png"},
        Case{PotatoAndOnionScreen2, 5, "bottle_2.png", "bottle_2.png"}}) {
    ChainRig rig(c.screen);
    rig.player.playToStep(c.step);
    const Tool& tool = rig.tool();
    rig.touchDown(tool.position);
    EXPECT_EQ(tool.picture(), c.carried);
    rig.touchMove(rig.scene().gesture()->target().centre());
    // The looping sound marks the start of the pouring, so the picture is compared only from then
    // on.
    ASSERT_TRUE(rig.runUntil([&] { return !rig.loops.empty(); }));
    EXPECT_EQ(tool.picture(), c.pouring);
  }
}

TEST(Chain, Bag) {
  ChainRig rig(PitaPizzaScree1);
  rig.player.playToStep(1);
  const Tool& bag = rig.tool();
  rig.dropTool();
  // Pouring lasts from 1.5 to 4.0, and the layer, the loop and the stars all end or start on that
  // same moment. The next step begins at 5.2, before the bag is out of sight at 5.5, so two tools
  // are on stage for a while.
  rig.expectTimeline({{1.0, "posed",
                       [&] {
                         return near(bag.position, {550, 628}) && bag.rotation == -75;
                       }},
                      rig.heard(1.5, "add_powder.mp3"),
                      grown(4.0, rig.sprite("cd1_flour.png")),
                      rig.silence(4.0),
                      rig.heard(4.0, kStars),
                      rig.nextStep(5.2),
                      rig.heard(5.3, "c_add oil.mp3"),
                      rig.seen(5.3, kHand),
                      rig.touchesOn(5.4),
                      rig.gone(5.5, bag)});
}

TEST(Chain, Pour) {
  ChainRig rig(PitaPizzaScree1);
  rig.player.playToStep(2);
  const Tool& bottle = rig.tool();
  rig.dropTool();
  rig.expectTimeline({rig.heard(1.0, "pour_milk.mp3"), rig.seen(1.0, "oil3.png"), grown(3.0, rig.sprite("pp1_oil.png")),
                      rig.silence(3.0), rig.heard(3.5, kStars), rig.gone(4.3, bottle), rig.nextStep(4.5),
                      rig.heard(6.0, "c_add water.mp3"), rig.seen(6.0, kHand), rig.touchesOn(6.0)});
  // The bottle closes again after pouring, though it opened only for that.
  EXPECT_EQ(bottle.picture(), "oil2.png");
  EXPECT_FALSE(rig.shows("oil_ani1.png") || rig.shows("oil_ani2.png"));

  // Taken before the drop, because the running step's tool changes once the chain moves on.
  const Node& water = dynamic_cast<Pourer&>(rig.tool()).pourStream;
  rig.dropTool();
  // A moment that holds too early fails as well, so the stream must count as visible right from
  // the drop and not vanish before 3.0.
  rig.expectTimeline({{3.0, "no more water in the air", [&] { return !water.visible; }}});
}

TEST(Chain, BowlEndsWithAWhooshThatNothingCutsOff) {
  ChainRig rig(PitaPizzaScree6);
  rig.player.playToStep(3);
  const Tool& bowl = rig.tool();
  rig.dropTool();
  // Must come before the timeline is built: heard() notes how often a sound has occurred so far
  // and waits for one more.
  rig.events.clear();
  rig.expectTimeline({{0.5, "posed",
                       [&] {
                         return near(bowl.position, {341, 647});
                       }},
                      {2.5, "emptied", [&] { return !rig.shows("pp6_bowl_tomato.png"); }},
                      rig.heard(2.5, "whoo_came.mp3"),
                      rig.heard(2.5, kStars),
                      rig.nextStep(3.7),
                      rig.gone(4.0, bowl),
                      rig.heard(5.2, "c_add salt.mp3"),
                      rig.touchesOn(5.3)});
  EXPECT_FLOAT_EQ(rig.sprite("pp6_tomato.png").scale.x, 1);

  // Splits the events at the whoosh. The pouring is stopped before it, but a stop of the effects
  // after it would cut the whoosh itself off.
  const auto whoosh = std::ranges::find(rig.events, "whoo_came.mp3", &engine::test::Event::detail);
  const auto isStop = [](const auto& event) { return event.kind == "stop"; };
  EXPECT_TRUE(std::any_of(rig.events.begin(), whoosh, isStop));
  EXPECT_TRUE(std::none_of(whoosh, rig.events.end(), isStop));
}

TEST(Chain, Shaker) {
  ChainRig rig(PitaPizzaScree4);
  rig.player.playToStep(3);
  rig.dropTool();
  rig.expectTimeline({rig.heard(0.5, "add_powder.mp3"),
                      {1.5, "salted", [&] { return rig.sprite("pp4_tray_salt.png").opacity == 255; }},
                      rig.heard(1.7, kStars),
                      rig.nextStep(3.3),
                      rig.heard(3.4, "c_add pepper.mp3"),
                      rig.touchesOn(3.5)});
  rig.dropTool();
  // The last shaker has no step after it, so the Next button appears where the next tool would
  // have been offered.
  rig.expectTimeline({rig.seen(3.4, kNext)});
}

TEST(Stir, ChangesItsPictureOnExactCountsAndKeepsCountingAfterALift) {
  struct Case {
    Screen screen;
    int step;
    const char* mixture;
    const char* ingredient;
    // Each count is the total number of moves since the stirring began, not the number since the
    // last picture.
    std::vector<Stage> moves;
    double nextStepAfter;
  };
  const Case cases[] = {
      {PitaPizzaScree1,
       4,
       "cd1_flour.png",
       "pp1_oil.png",
       {{5, "pp1_ani1.png"},
        {150, "pp1_ani2.png"},
        {200, "pp1_ani3.png"},
        {250, "pp1_ani4.png"},
        {300, "pp1_ani5.png"}},
       2.0},
      {PitaPizzaScree6,
       7,
       "pp6_bake_vegetables.png",
       "pp6_tomato.png",
       {{5, "pp6_ani1.png"}, {150, "pp6_ani2.png"}, {250, "pp6_ani3.png"}},
       2.5},
  };
  constexpr Vec2 kOverFood{400, 520};
  for (const Case& stir : cases) {
    ChainRig rig(stir.screen);
    rig.player.playToStep(stir.step);
    const Sprite& mixture = rig.sprite(stir.mixture);
    EXPECT_FALSE(rig.shows(kHand));

    int made = 0;
    for (const auto& [move, picture] : stir.moves) {
      SCOPED_TRACE(picture);
      // Lifts the tool before each stretch, and the count has to survive that. On the first pass
      // nothing is held yet, and the lift does nothing.
      rig.touchUp(kOverFood);
      rig.advance(1);
      EXPECT_TRUE(rig.loops.empty());
      rig.touchDown(rig.tool().position);
      EXPECT_EQ(rig.loops.size(), 1u);
      // Stops one move short of the change. From 5 to 150 that makes 150 - 5 - 1 = 144 moves, and
      // the single move further down is the 150th. Picking the tool up must not count as a move.
      rig.rub(kOverFood, move - made - 1);
      EXPECT_NE(mixture.picture(), picture);
      // Each move turns the food by 5 degrees, so just before the 150th it stands at 745; the
      // angle is not wrapped at 360.
      EXPECT_FLOAT_EQ(mixture.rotation, 5.f * (move - 1));
      // The raw ingredient lies on top until the first change of picture, which hides it for the
      // rest of the stirring.
      EXPECT_EQ(rig.sprite(stir.ingredient).opacity, made == 0 ? 255 : 0);
      rig.rub(kOverFood, 1);
      EXPECT_EQ(mixture.picture(), picture);
      made = move;
    }
    // The last count takes the tool out of the hand by itself; the finger was not lifted.
    EXPECT_FALSE(rig.scene().isDragging);
    EXPECT_TRUE(rig.loops.empty());
    EXPECT_EQ(mixture.rotation, 0);
    rig.expectTimeline({rig.nextStep(stir.nextStepAfter)});
  }
}

TEST(Stir, OutsideItsBoxTheToolStaysButStillStirs) {
  ChainRig rig(PitaPizzaScree1);
  rig.player.playToStep(4);
  const Vec2 spot = rig.tool().position;
  rig.touchDown(spot);
  rig.rub({900, 300}, 5);
  // The position is held back at the edge of the box, but the five moves are counted all the same
  // and bring the first picture.
  EXPECT_TRUE(near(rig.tool().position, spot));
  EXPECT_TRUE(rig.shows("pp1_ani1.png"));
}

TEST(Stir, FoodThatBobsIsBackInItsPlaceAfterEachLift) {
  // A lift stops the bob wherever it is; the next bob must not begin from there.
  ChainRig rig(PitaPizzaScree6);
  rig.player.playToStep(7);
  const Sprite& food = rig.sprite("pp6_bake_vegetables.png");
  const Vec2 place = rig.sprite("deep_pan.png").centre();
  for (int lift = 1; lift <= 6; ++lift) {
    rig.touchDown(rig.tool().position);
    rig.rub({400, 520}, 3);
    // Lifting after 0.55 seconds catches the food in the middle of a bob.
    rig.advance(0.55);
    rig.touchUp({400, 520});
    rig.advance(0.7);
    // The most that one bob may shift the food is 2 units each way, about 2.83 in all. An offset
    // left behind by a lift would add up over the six rounds and go beyond that.
    EXPECT_LE((food.position - place).length(), std::hypot(2.f, 2.f) + 0.01f) << "after lift " << lift;
  }
}

// The shapes run from 1.25 to 1 up to 2.33 to 1, so the board is fitted both to narrow and to very
// wide screens.
constexpr Size kLandscapes[] = {{1280, 1024}, {1024, 768}, {800, 480}, {1920, 1080}, {2400, 1080}, {2520, 1080}};

TEST(Stir, EveryMoveRoundThePanCountsOnEveryLandscapeScreen) {
  for (const Size screen : kLandscapes) {
    ChainRig rig(PitaPizzaScree6, screen);
    rig.player.playToStep(7);
    rig.touchDown(rig.tool().position);
    const Vec2 middle = rig.scene().gesture()->target().centre();
    for (int move = 0; move < 250; ++move) {
      // Steps of 0.2 radians make about eight rounds in 250 moves. The last picture needs exactly
      // 250, so a single move that isn't counted on some screen fails the test.
      rig.touchMove(middle + Vec2{std::cos(0.2f * move), std::sin(0.2f * move)} * (65 * minscale1));
    }
    EXPECT_TRUE(rig.shows("pp6_ani3.png")) << screen.width << 'x' << screen.height;
  }
}

TEST(ChainScene, TheHandAndTheTargetStayWithTheFoodOnEveryLandscapeScreen) {
  struct Case {
    Screen screen;
    int step;
    const char* vessel;
    /// How far to the right of the vessel's middle the hand points, and the tool is brought.
    float hand;
    float tool;
    /// A roller is not let go when it meets the dough: it rolls on.
    bool rolls = false;
  };
  for (const Case& c :
       {Case{PitaPizzaScree2, 1, "pp2_tray.png", -115, 0}, Case{PitaPizzaScree4, 3, "pp4_tray.png", -9, 0},
        Case{PitaPizzaScree6, 3, "deep_pan.png", -11, 0}, Case{PastaScreen1, 3, "deep_pan.png", -11, 45},
        Case{SourcreamdonutScreen4, 2, "bowl.png", -9, 25},
        Case{SourcreamdonutScreen2, 1, "cd1_ani6.png", -127, 0, true}}) {
    for (const Size screen : kLandscapes) {
      SCOPED_TRACE(testing::Message() << c.vessel << " at " << screen.width << 'x' << screen.height);
      ChainRig rig(c.screen, screen);
      rig.player.playToStep(c.step);
      const Vec2 vessel = rig.sprite(c.vessel).position;
      rig.touchDown(rig.tool().position);
      // Dividing by minscale1 turns pixels back into board units. With a scale of 1.5, a hand
      // 172.5 pixels to the left reads as -115, and 15 units of slack are allowed.
      EXPECT_NEAR((rig.sprite(kHand).position.x - vessel.x) / minscale1, c.hand, 15);
      ASSERT_TRUE(rig.scene().isDragging);
      rig.touchMove(vessel + Vec2{c.tool * minscale1, 0});
      // Other tools leave the hand as soon as they meet their target, so still dragging is right
      // for the roller alone.
      EXPECT_EQ(rig.scene().isDragging, c.rolls);
      EXPECT_FALSE(rig.shows(kHand));
    }
  }
}

TEST(StoveKnob, LightsTheStoveThenWaitsUntilTheCookingIsDone) {
  ChainRig rig(PitaPizzaScree6);
  const Stove& stove = *rig.find<Stove>();
  rig.expectTimeline({{1.0, "hand", [&] { return rig.showsTapHand(); }}});
  rig.tap(stove.knob);
  // The hand invites a tap from 1.0 on, but touches come later, so this early tap must not light
  // the flame.
  EXPECT_EQ(stove.flame.opacity, 0) << "touches are still off";

  rig.advance(1.5);
  rig.tap(stove.knob);
  EXPECT_EQ(stove.flame.opacity, 255);
  EXPECT_TRUE(near(stove.knob.position, {255, 41}));
  EXPECT_FALSE(rig.showsTapHand());
  rig.expectTimeline({rig.nextStep(0.3), rig.heard(1.5, "c_add oil.mp3")});
  // Cooking has begun, so a second tap must not put the flame out until the scene's last step asks
  // for it.
  rig.tap(stove.knob);
  EXPECT_EQ(stove.flame.opacity, 255);

  rig.player.playToStep(8);
  rig.tap(stove.knob);
  EXPECT_EQ(stove.flame.opacity, 0);
  // The knob's position differs between on and off, so it tells, together with the flame, which
  // way the knob is turned.
  EXPECT_TRUE(near(stove.knob.position, {144, 42}));
  rig.expectTimeline({rig.heard(0.1, kStars), rig.seen(0.1, kNext)});
}

}  // namespace
}  // namespace whisk::test
