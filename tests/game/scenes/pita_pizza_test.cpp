/*
 * Plays single scenes of the pita pizza dish, each in a rig of its own that starts on the screen
 * under test. The player brings the scene to a step, then the test drops the tool or sends raw
 * touches, and expectTimeline compares what follows with a list of times and conditions. Raw
 * touches are used where strokes, taps or an early release are the point. Two tests open a wide
 * screen to check where things lie on it.
 */
#include "tests/game/scenes/chain_rig.h"

namespace whisk::test {
namespace {

using enum Screen;

// A point where a release does not count as a use of the tool.
constexpr Vec2 kOffTarget{900, 200};

// Expects a finger that is already down. The second at the end gives the tool time to get home, so
// callers can check the resting state at once.
void letGo(ChainRig& rig) {
  rig.touchMove(kOffTarget);
  rig.touchUp(kOffTarget);
  rig.advance(1);
}

// Searches the whole running scene for emitters of one particle file. One that has stopped
// emitting is left out even if its node is still there. The pointers refer to nodes of the scene
// and own nothing.
std::vector<Particles*> emitters(std::string_view file) {
  std::vector<Particles*> found;
  director().runningScene()->forEach([&](Node& node) {
    auto* particles = dynamic_cast<Particles*>(&node);
    if (particles && particles->file() == file && particles->emitting()) found.push_back(particles);
  });
  return found;
}

TEST(PitaPizza, APortionThatIsLetGoReturnsToTheBowl) {
  ChainRig rig(PitaPizzaScree2);
  const Sprite& content = rig.sprite("pp2_bowl_dough1.png");
  // Gives a hidden sprite a name of its own, so that an empty bowl can be compared like a picture.
  const auto left = [&] { return content.visible ? content.picture() : "nothing"; };
  // The bowl shows one portion less while a portion is carried: the first picture becomes the
  // second in step 1, and the second becomes "nothing" in step 3.
  for (const auto& [step, before, without] :
       {std::tuple{1, "pp2_bowl_dough1.png", "pp2_bowl_dough2.png"}, {3, "pp2_bowl_dough2.png", "nothing"}}) {
    rig.player.playToStep(step);
    rig.touchDown(rig.tool().position);
    EXPECT_EQ(left(), without);
    EXPECT_TRUE(rig.shows("pp2_dough_ani1.png"));
    letGo(rig);
    EXPECT_EQ(left(), before);
    EXPECT_FALSE(rig.shows("pp2_dough_ani1.png"));
  }
}

TEST(PitaPizza, ABallTakesThreeTapsAndIgnoresAnyMore) {
  ChainRig rig(PitaPizzaScree2);
  for (const int step : {2, 4}) {
    rig.player.playToStep(step);
    const Tool& dough = rig.tool();
    // Drops the sounds made on the way to this step, since the taps are counted by their sounds.
    rig.events.clear();
    for (const auto* shape : {"pp2_dough_ani2.png", "pp2_dough_ani3.png", "pp2_dough_ani4.png"}) {
      rig.tap(dough);
      EXPECT_EQ(dough.picture(), shape);
      rig.advance(0.55);
    }
    // Ten more taps follow the third, before the step has moved on. The sound count of three shows
    // that none of them was taken.
    for (int extra = 0; extra < 10; ++extra) rig.tap(dough);
    rig.advance(2);
    EXPECT_EQ(rig.times("sound", "playSound.mp3").size(), 3u);
    EXPECT_EQ(rig.scene().currentStep, step + 1);
  }
  EXPECT_TRUE(rig.shows("BT_Level_Next.png"));
}

TEST(PitaPizza, TheStoveKeepsToTheStretchedTableOnAWideScreen) {
  ChainRig rig(PitaPizzaScree3, {2048, 768});
  // The stove belongs at x 613 on this screen.
  EXPECT_FLOAT_EQ(rig.sprite("stove.png").position.x, 289 + 324);
}

TEST(PitaPizza, TheBreadLeavesItsBowlBakesAndFlips) {
  ChainRig rig(PitaPizzaScree3);
  rig.player.playToStep(3);
  // The cast to a reference throws if the tool is of another type, so the test cannot go on with
  // the wrong one.
  const auto& bowl = dynamic_cast<IngredientBowl&>(rig.tool());
  const Sprite& bakedSide = rig.sprite("pp3_dough_after_bake.png");
  // Touched off its centre, the bowl stays at x 722 and only its content leaves it.
  rig.touchDown(bowl.position + Vec2{30, 30});
  EXPECT_FALSE(bowl.content.visible);
  EXPECT_NEAR(bowl.position.x, 722, 0.1);
  letGo(rig);
  EXPECT_TRUE(bowl.content.visible);
  EXPECT_FALSE(bakedSide.shown());

  rig.dropTool();
  // Times are in seconds after the drop. Touches stay off until the hand appears at 6.5 s, well
  // after the bowl has gone.
  rig.expectTimeline({{1.5, "oil gone", [&] { return rig.sprite("pp3_dough_oil.png").opacity == 0; }},
                      {3.5, "baked side up", [&] { return bakedSide.opacity > 0; }},
                      rig.heard(4.0, "particle.mp3"),
                      rig.gone(4.8, bowl),
                      {6.5, "hand on the knob", [&] { return rig.showsTapHand(); }},
                      rig.touchesOn(6.5)});
  EXPECT_TRUE(bakedSide.shown());
  EXPECT_NEAR(middleOf(bakedSide).x, 278, 0.5);
  EXPECT_NEAR(middleOf(bakedSide).y, 422, 0.5);
}

TEST(PitaPizza, SevenVegetablesRainOnTheTray) {
  ChainRig rig(PitaPizzaScree4);
  rig.player.playToStep(1);
  rig.dropTool();
  // The rain is checked while it falls; once the next step has begun, no emitter may still be at
  // work.
  rig.expectTimeline({{1.5, "rain", [] { return emitters("butterParticle.plist").size() == 7; }},
                      {3.8, "bowl empty", [&] { return rig.sprite("pp4_bowl_vegetables.png").opacity == 0; }},
                      rig.silence(4.0),
                      rig.nextStep(5.2)});
  EXPECT_TRUE(emitters("butterParticle.plist").empty());
  EXPECT_FLOAT_EQ(rig.sprite("pp4_tray_vegetables.png").scale.x, 1);
}

TEST(PitaPizza, SteamStillRisesAfterTheStirAndEndsWithTheFlame) {
  ChainRig rig(PitaPizzaScree6);
  rig.player.playToStep(8);
  const auto steam = emitters("smoke1.plist");
  // Stops here if there is not exactly one, because front() needs an element.
  ASSERT_EQ(steam.size(), 1u);
  // The emitter's own y axis must still point up on the screen, whatever its parents have been
  // turned by.
  EXPECT_GT(steam.front()->toScreen().yAxis.y, 0.5f);
  rig.player.perform();
  EXPECT_TRUE(emitters("smoke1.plist").empty());
  EXPECT_TRUE(emitters("fry_oil.plist").empty());
}

// Each counted move adds 2 to the opacity: 60 in the first stroke and 64 in the second give 124
// and so 248. The 125th finishes the sauce at 255 instead of 250.
TEST(PitaPizza, SauceTakes125MovesOfTheSpoonsTipInAnyNumberOfStrokes) {
  ChainRig rig(PitaPizzaScree7);
  rig.player.playToStep(1);
  const Sprite& sauce = rig.sprite("pp7_pizza_sauce.png");
  constexpr Vec2 kTipOnBread{390, 500};
  constexpr Vec2 kOnlyHandleOnBread{200, 400};

  rig.touchDown(rig.tool().position);
  // Here only the handle is over the bread, so these ten moves add nothing to the count.
  rig.rub(kOnlyHandleOnBread, 10);
  EXPECT_EQ(sauce.opacity, 0);
  rig.rub(kTipOnBread, 60);
  letGo(rig);

  rig.touchDown(rig.tool().position);
  rig.rub(kTipOnBread, 64);
  EXPECT_EQ(sauce.opacity, 248);
  rig.rub(kTipOnBread, 1);
  EXPECT_EQ(sauce.opacity, 255);
  EXPECT_FALSE(rig.shows("pp7_spoon_sauce.png"));
  rig.expectTimeline({rig.heard(0.5, "particle.mp3"), rig.nextStep(1.5), rig.touchesOn(3.0)});
}

TEST(PitaPizza, TheSpoonLiesInTheSauceOnAWideScreen) {
  ChainRig rig(PitaPizzaScree7, {2520, 1080});
  rig.player.playToStep(1);
  // Maps a point given in the spoon's own coordinates to the screen and compares it with the
  // middle of the sauce.
  EXPECT_NEAR(rig.tool().toScreen()(Vec2{55, 50}).x, middleOf(rig.sprite("pp7_bowl_sauce.png")).x, 10);
}

}  // namespace
}  // namespace whisk::test
