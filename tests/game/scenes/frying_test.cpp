/*
 * Checks stirring, sizzling oil, cooking under the lid, boiling, draining and egg cracking by
 * counted moves and by time. A test stores the moment of an action in start, and timeOf and
 * advanceTo count from it, so it has to be set anew before each timeline. Conditions are awaited
 * in the order in which they come true, because waiting only runs the clock forward. Expected
 * sounds are matched as whole lists, so an extra one fails as surely as a missing one.
 */
#include "game/scenes/steps/stove_scene.h"
#include "tests/game/scenes/dish_fixture.h"

// The pasta and the frittata, which share their frying pan. Lighting the stove is step 1 of a stove scene.
namespace whisk::test {
namespace {

using testing::IsEmpty;

class Frying : public DishFixture {
 protected:
  // The frittata's screens are opened under this dish as well, since reach passes on the one dish
  // given here.
  Frying() : DishFixture(Dish::Pasta) {}

  /// When the condition came to hold, counted from `start`.
  double timeOf(const std::function<bool()>& condition) { return when(condition) - start; }
  // Goes to a moment that must still lie ahead: with start at 10 and the clock at 12.5,
  // advanceTo(4.4) runs 1.9 s.
  void advanceTo(double seconds) { rig.advance(start + seconds - rig.now); }

  // Asks the current gesture at each call, so the answer changes with the step. A test that
  // follows one lid through several steps keeps the reference instead.
  Node& handle() const { return player.scene().gesture()->handles().front(); }

  // Counts the particle effects now emitting anywhere in the scene. The success stars are left
  // out, as they would blur the count of what sizzles or boils.
  int emitters() const {
    int count = 0;
    player.scene().forEach([&](Node& node) {
      const auto* particles = dynamic_cast<Particles*>(&node);
      count += particles && particles->emitting() && particles->file() != "starSuccess.plist";
    });
    return count;
  }

  /// Wiggles a finger that is down over the pan.
  void stir(int moves) {
    // The finger alternates between x 359 and 350. The counter outlives the call, so repeated
    // stir(1) calls still move the finger each time instead of touching the same point twice.
    for (; moves > 0; --moves) rig.touchMove(board(350 + ++wiggles % 2 * 9, 520));
  }

  double start = 0;
  int wiggles = 0;
};

TEST_F(Frying, EachStirChangesItsPictureAndEndsOnItsExactMove) {
  struct Change {
    int move;
    const char* picture;
  };
  struct Case {
    Screen screen;
    int step;
    const char* mixture;
    /// A loose ingredient, and the move that hides it.
    Change hidden;
    // Pictures that the mixture takes on, each from its move onwards. The list is empty where the
    // mixture only turns: there 80 moves end at a rotation of 400, or 5 a move on average.
    std::vector<Change> changes;
    int moves;
    float endRotation;
  };
  for (const Case& c : std::vector<Case>{
           {Screen::PotatoAndOnionScreen2, 8, "po2_ani1.png", {5, "po2_potato.png"}, {{150, "po2_ani2.png"}}, 150, 0},
           {Screen::PotatoAndOnionScreen2,
            10,
            "po2_ani3.png",
            {5, "po2_egg_liquid.png"},
            {{150, "po2_ani4.png"}},
            150,
            0},
           {Screen::PastaScreen3,
            11,
            "pa3_ani1.png",
            {5, "pa3_soya_sauce.png"},
            {{150, "pa3_ani2.png"}, {250, "pa3_ani3.png"}},
            250,
            0},
           {Screen::PastaScreen3, 13, "pa3_ani4.png", {80, "pa3_cooked_pasta.png"}, {}, 80, 400},
       }) {
    SCOPED_TRACE(c.mixture);
    reach(c.screen, c.step);
    const Sprite& mixture = rig.sprite(c.mixture);
    std::string picture = c.mixture;
    rig.touchDown(handle().position);
    for (int move = 1; move <= c.moves; ++move) {
      if (move == 40) {  // Letting go loses nothing.
        rig.touchUp(handle().position);
        rig.advance(1);
        rig.touchDown(handle().position);
      }
      // Checked before each move: the drag must last up to the final one, and the check after the
      // loop shows that it ends right there.
      ASSERT_TRUE(player.scene().isDragging) << move;
      stir(1);
      for (const Change& change : c.changes) {
        if (change.move == move) picture = change.picture;
      }
      ASSERT_EQ(mixture.picture(), picture) << move;
      // The loose ingredient vanishes at once, without fading: with 5 as its move it is at 255
      // after move 4 and at 0 after move 5.
      ASSERT_EQ(rig.sprite(c.hidden.picture).opacity, move < c.hidden.move ? 255 : 0) << move;
    }
    start = rig.now;
    EXPECT_FALSE(player.scene().isDragging);
    EXPECT_THAT(rig.loops, IsEmpty());
    // Moves and a lift that come after the end must neither turn the mixture further nor hide it.
    stir(3);
    rig.touchUp({});
    EXPECT_EQ(mixture.opacity, 255);
    EXPECT_EQ(mixture.rotation, c.endRotation);
    EXPECT_NEAR(stepBegins(c.step + 1) - start, 2.5, kSlack);
    EXPECT_NEAR(timeOf([&] { return player.scene().touchesOn; }), 3.0, kSlack);
  }
}

TEST_F(Frying, TheOilSizzlesFromItsPourToTheFifthStir) {
  reach(Screen::PastaScreen3, 2);
  start = player.perform();
  advanceTo(4.4);
  EXPECT_EQ(emitters(), 0);
  player.playToStep(11);
  rig.touchDown(handle().position);
  stir(4);
  EXPECT_EQ(emitters(), 2);
  // The fifth stir also hides the sauce in the table above, so the sizzling stops as the loose
  // sauce disappears.
  stir(1);
  EXPECT_EQ(emitters(), 0);
}

TEST_F(Frying, TheFoodCooksUnderTheLidWhileTheClockRuns) {
  struct Case {
    Screen screen;
    int step;
    const char* raw;
    // What is left of the raw picture once the food is cooked: the frittata's stays at full
    // opacity, while the pasta's is gone.
    int rawOpacity;
    const char* cooked;
  };
  for (const Case& c : {Case{Screen::PotatoAndOnionScreen2, 11, "po2_ani4.png", 255, "po2_ani5.png"},
                        Case{Screen::PastaScreen3, 14, "pa3_ani4.png", 0, "pa3_ani5.png"}}) {
    SCOPED_TRACE(c.cooked);
    reach(c.screen, c.step);
    const Node& lid = handle();
    const Node& dim = rig.sprite("black_screen.png");
    const Node& clock = *rig.find<Skeleton>();
    const Node& cooked = rig.sprite(c.cooked);
    start = player.perform();
    EXPECT_NEAR(timeOf([&] { return dim.visible && clock.visible; }), 2.1, kSlack);
    EXPECT_NEAR(lid.position.x, 282, 0.1);
    EXPECT_NEAR(lid.position.y, 428, 0.1);
    // The cooked picture takes 4 s to come in, from 3.1 to 7.1, and starts together with the
    // ticking of the clock.
    EXPECT_NEAR(timeOf([&] { return cooked.opacity > 0; }), 3.1, kSlack);
    EXPECT_NEAR(timeOf([&] { return cooked.opacity == 255; }), 7.1, kSlack);
    EXPECT_NEAR(timeOf([&] { return !clock.visible; }), 9.9, kSlack);
    EXPECT_FALSE(player.scene().touchesOn);
    EXPECT_NEAR(timeOf([&] { return !dim.visible && player.scene().touchesOn; }), 10.0, kSlack);
    EXPECT_EQ(rig.sprite(c.raw).opacity, c.rawOpacity);
    EXPECT_THAT(heard("sound", "particle.mp3", start), at({0}));
    EXPECT_THAT(heard("loop", "clock_run.mp3", start), at({3.1}));
    EXPECT_THAT(heard("sound", "clock_time_out.mp3", start), at({6.8}));
    EXPECT_THAT(rig.loops, IsEmpty());

    rig.tap(board(800, 400));
    EXPECT_TRUE(player.scene().touchesOn);
    rig.tap(lid);
    start = rig.now;
    // Cooking has already moved the scene on by one step, and taking the lid off is that next
    // step, hence + 2.
    EXPECT_NEAR(stepBegins(c.step + 2) - start, 1.0, kSlack);
    EXPECT_GT(lid.bounds().x, 1024);
    player.playScene();
    EXPECT_EQ(rig.find<Stove>()->flame.opacity, 0);
  }
}

TEST_F(Frying, ALidTakenAsItSlidesInGoesHomeAndThenCooksOnlyOnce) {
  reach(Screen::PotatoAndOnionScreen2, 10);
  start = player.perform();
  // After the stir, step 11 begins at 2.5 s and touches come on at 3.0 s. At 3.25 s the lid can
  // thus be taken while it is still sliding towards its place at x 722.
  advanceTo(3.25);
  const Node& lid = handle();
  ASSERT_GT(lid.position.x, 800);
  rig.touchDown({1000, lid.position.y});
  ASSERT_TRUE(player.scene().isDragging);
  rig.touchUp({1000, lid.position.y});
  rig.advance(1.5);
  EXPECT_NEAR(lid.position.x, 722, 0.1);
  EXPECT_NEAR(lid.position.y, 302, 0.1);

  start = player.perform();
  // The popup switches touches on during cooking, yet the lid must stay put. A second take would
  // start the clock again, which the single ticking sound below rules out.
  openAndClosePopup();
  rig.touchDown(lid.position);
  EXPECT_FALSE(player.scene().isDragging);
  rig.touchUp(lid.position);
  advanceTo(15);
  EXPECT_THAT(heard("loop", "clock_run.mp3", start), at({3.1}));
  EXPECT_EQ(player.scene().currentStep, 12);
}

TEST_F(Frying, TheStoveCannotBePutOutUntilThePastaHasBoiled) {
  reach(Screen::PastaScreen1, 5);
  const Stove& stove = *rig.find<Stove>();
  const Node& cooked = rig.sprite("pa1_pasta_cooked.png");
  start = player.perform();
  EXPECT_NEAR(timeOf([&] { return cooked.opacity > 0; }), 4.7, kSlack);
  openAndClosePopup();
  // With touches on, the knob is tapped too early and the flame must keep burning. Only at 8.2 s
  // does the hint on the knob invite the player to put it out.
  rig.tap(stove.knob);
  EXPECT_EQ(stove.flame.opacity, 255);
  EXPECT_NEAR(timeOf([&] { return stove.knobHint.visible; }), 8.2, kSlack);
  EXPECT_EQ(cooked.opacity, 255);
  for (const char* gone : {"pa1_pasta_uncooked.png", "pa1_olive_oil.png", "pp6_salt.png"}) {
    EXPECT_EQ(rig.sprite(gone).opacity, 0) << gone;
  }
  EXPECT_EQ(emitters(), 1);
  player.playScene();
  EXPECT_EQ(emitters(), 0);
}

TEST_F(Frying, TheWaterDrainsFromTheSifterAndTheSceneEnds) {
  reach(Screen::PastaScreen2, 1);
  const Node& pasta = *rig.sprite("pa2_sifter.png").children().front();
  // Children are told apart by their order: the first and the last one fade separately, the last
  // being gone a second earlier.
  const Node& under = *pasta.children().front();
  const Node& over = *pasta.children().back();
  start = player.perform();
  EXPECT_NEAR(timeOf([&] { return pasta.scale.x > 0; }), 2.5, kSlack);
  EXPECT_THAT(heard("sound", "whoo_came.mp3", start), at({2.5}));
  EXPECT_NEAR(timeOf([&] { return over.opacity == 0; }), 5.7, kSlack);
  EXPECT_NEAR(timeOf([&] { return under.opacity == 0; }), 6.7, kSlack);
  EXPECT_NEAR(sceneEnds() - start, 7.2, kSlack);
  EXPECT_EQ(pasta.opacity, 255);
}

TEST_F(Frying, TheTopmostEggIsTakenAndTheYolksShowInTheOrderOfCracking) {
  reach(Screen::FarittataScreen1, 1);
  const auto eggs = rig.sprites("egg.png");
  // Eggs 1 and 3 lie under one point of their bowl, and eggs 2 and 4 under another.
  const Vec2 left = eggs[0]->parent()->toScreen()(Vec2{70, 130});
  const Vec2 right = eggs[0]->parent()->toScreen()(Vec2{150, 100});
  int cracked = 0;
  // At each point the egg with the higher number lies on top, so the left one gives 3 and then 1,
  // the right one 4 and then 2. Egg numbers start at 1, the vector at 0.
  for (const auto& [point, egg] : {std::pair{left, 3}, {left, 1}, {right, 4}, {right, 2}}) {
    player.playToStep(1);
    // Both left eggs are used up by now, so a touch there must find nothing to take.
    if (cracked == 2) {
      rig.touchDown(left);
      EXPECT_FALSE(player.scene().isDragging);
      rig.touchUp(left);
    }
    rig.touchDown(point);
    EXPECT_FALSE(eggs[egg - 1]->visible) << egg;
    rig.touchMove(board(315, 470));
    start = rig.now;
    rig.touchUp(board(315, 470));

    openAndClosePopup();  // No second egg can be taken while this one cracks.
    rig.tap(right);
    advanceTo(2.0);
    ++cracked;
    EXPECT_EQ(std::ranges::count(eggs, false, &Node::visible), cracked);
    // Yolks fill up from number 1 whichever egg was cracked: after egg 3 alone, yolk 1 shows and
    // the other three stay at 0.
    for (int yolk = 1; yolk <= 4; ++yolk) {
      EXPECT_EQ(rig.sprite(numbered("po1_egg%d.png", yolk)).opacity, yolk <= cracked ? 255 : 0);
    }
  }
  // Here start is still the drop of the fourth egg, the one that completes the step.
  EXPECT_NEAR(stepBegins(2) - start, 3.3, kSlack);
}

}  // namespace
}  // namespace whisk::test
