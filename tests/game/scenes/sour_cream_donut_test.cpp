/*
 * Plays the sour cream donut scenes and checks their timelines, along with what can be picked up
 * at each moment. Most tests reach a step, carry something with carry() or let the player perform,
 * and then wait for conditions one after another. Those waits move the game's clock forward, so
 * the checks have to stay in the order in which things happen. What is picked, hidden or swapped
 * is judged by the sprites that are shown, often a pair in which one stands in for the other.
 */
#include "tests/game/scenes/dish_fixture.h"

namespace whisk::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Donuts : public DishFixture {
 protected:
  Donuts() : DishFixture(Dish::SourCreamDonuts) {}

  /// Drags a thing straight to a point and lets go. Returns the time of the move.
  double carry(const Node& thing, Vec2 to) {
    rig.touchDown(thing.screenPosition());
    rig.touchMove(to);
    // The move is what sets off a drop, so its time is noted before the finger lifts.
    const double moved = rig.now;
    rig.touchUp(to);
    return moved;
  }

  /// Whether a thing can be picked although touches are on, as they are after a popup has closed.
  bool canPick(const Node& thing) {
    // Forces touches on, so that a refusal can only come from the scene's own rules. It leaves
    // them on, and a thing that was picked is let go where it was.
    player.scene().TouchStatus(true);
    rig.touchDown(thing.screenPosition());
    const bool picked = player.scene().isDragging;
    rig.touchUp(thing.screenPosition());
    return picked;
  }

  // Counts only the sprites on view, since hidden copies stay in the scene.
  int countShown(std::string_view picture) const { return std::ranges::count_if(rig.sprites(picture), &Node::shown); }
};

TEST_F(Donuts, EggsCrackOneAfterTheOtherInAnyOrder) {
  reach(Screen::SourcreamdonutScreen1, 3);
  const auto eggs = rig.sprites("egg.png");
  // One sprite plays the carried egg for both eggs, so it has to start whole again for the second.
  Sprite& carried = rig.sprite("egg1.png");

  // The second egg goes first, to show that the order is free.
  double drop = carry(*eggs[1], board(450, 450));
  EXPECT_TRUE(eggs[0]->visible && !eggs[1]->visible);
  EXPECT_FALSE(canPick(*eggs[0])) << "while the first one cracks";
  EXPECT_NEAR(when([&] { return carried.picture() == "egg3.png"; }) - drop, 2.8, kSlack);
  EXPECT_THAT(heard("sound", "crack_egg.mp3", drop), at({2.0}));

  // Taken at once, the second egg must not vanish with the shell of the first.
  rig.touchDown(eggs[0]->screenPosition() + Vec2{-15, 15});
  // Half a second is enough for a late end of the first egg's show to hide or change the sprite
  // now in hand.
  rig.advance(0.5);
  EXPECT_TRUE(carried.visible);
  EXPECT_EQ(carried.picture(), "egg1.png");
  // Only the first egg lies in the bowl so far; the second is still in the hand.
  EXPECT_EQ(countShown("cd1_egg.png"), 1);
  EXPECT_EQ(countShown("cd1_egg1.png"), 0);

  rig.touchMove(board(450, 450));
  drop = rig.now;
  // The last egg's step ends 4 s after its own drop, not after the first one's.
  EXPECT_NEAR(stepBegins(4) - drop, 4.0, kSlack);
  EXPECT_EQ(countShown("cd1_egg1.png"), 1);
  EXPECT_FALSE(carried.visible);
}

TEST_F(Donuts, APieceThatIsLetGoReturnsToItsBowl) {
  struct Case {
    Screen screen;
    int step;
    const char* piece;
    const char* standIn;
  };
  for (const Case& c : {Case{Screen::SourcreamdonutScreen1, 3, "egg.png", "egg1.png"},
                        Case{Screen::SourcreamdonutScreen4, 5, "cd3_donut_fry.png", "cd4_donut1.png"}}) {
    SCOPED_TRACE(c.piece);
    reach(c.screen, c.step);
    carry(rig.sprite(c.piece), board(850, 300));
    EXPECT_EQ(countShown(c.piece), 1);
    EXPECT_EQ(countShown(c.standIn), 1);
    rig.advance(1);
    EXPECT_EQ(countShown(c.piece), 2);
    EXPECT_EQ(countShown(c.standIn), 0);
    EXPECT_TRUE(canPick(rig.sprite(c.piece)));
  }
}

TEST_F(Donuts, FiveDropsOfVanillaFallFromTheOpenedBottle) {
  struct Case {
    Screen screen;
    int step;
    // Seconds from the drop until the bottle is open. Later times count from there: with 0.5 the
    // next step begins 8 s after the drop, with 1.0 after 8.5 s.
    double pose;
  };
  for (const Case& c : {Case{Screen::SourcreamdonutScreen1, 5, 0.5}, Case{Screen::SourcreamdonutScreen4, 2, 1.0}}) {
    reach(c.screen, c.step);
    Sprite& bottle = rig.sprite("vanilla.png");
    const double tilted = player.perform() + c.pose;
    EXPECT_EQ(bottle.picture(), "vanilla.png");
    EXPECT_NEAR(when([&] { return bottle.picture() == "vanilla1.png"; }), tilted, kSlack);
    EXPECT_NEAR(stepBegins(c.step + 1) - tilted, 7.5, kSlack);
    EXPECT_THAT(heard("sound", "Water_drop.mp3", tilted), at({1.6, 2.3, 3.4, 4.5, 5.6}));
    EXPECT_EQ(rig.sprite("cd1_vanilla.png").opacity, 250);
  }
}

TEST_F(Donuts, TheTableIsFlouredAndThenTheHandShowsTheRoller) {
  // Opened directly, because the time is measured from the start of the scene and not from a step.
  rig.open(Screen::SourcreamdonutScreen2, Dish::SourCreamDonuts);
  const double start = rig.now;
  EXPECT_NEAR(stepBegins(1) - start, 6.0, kSlack);
  EXPECT_EQ(rig.sprite("table_flour.png").opacity, 255);
  EXPECT_EQ(rig.sprite("spoon_flour.png").opacity, 0);

  // Runs on to 7.8 s, past the sound expected at 7.3 s.
  rig.advance(1.8);
  EXPECT_THAT(heard("loop", "add_powder.mp3", start), at({0.5}));
  EXPECT_THAT(rig.loops, IsEmpty());
  EXPECT_THAT(heard("sound", "make dough bread.mp3", start), at({7.3}));
  const Sprite& hand = rig.sprite("Indication_Hand.png");
  EXPECT_TRUE(hand.visible);
  EXPECT_LE(hand.bounds().top(), 768);
  // The hand's edge opposite its top must lie on the roller, or it would point at nothing.
  EXPECT_TRUE(rig.sprite("roller.png").covers({hand.position.x, hand.bounds().y}));
}

// Only moves over the dough count. The 30 at height 200 are off it, so 60 and 39 make 99 and the
// next one is the hundredth. The count outlasts a lift of the finger.
TEST_F(Donuts, TheHundredthMoveOverTheDoughFlattensIt) {
  reach(Screen::SourcreamdonutScreen2, 1);
  Sprite& roller = rig.sprite("roller.png");
  // Swings between x 500 and 509, so that each move really changes the finger's place.
  const auto roll = [&](int moves, float y) {
    for (int move = 0; move < moves; ++move) rig.touchMove(board(500 + move % 2 * 9, y));
  };

  rig.touchDown(board(400, 662));
  EXPECT_EQ(roller.position.x, 518) << "it waits for the finger to move";
  roll(30, 200);
  roll(60, 450);
  rig.touchUp(board(500, 450));
  rig.advance(0.7);

  rig.touchDown(board(518, 662));
  roll(39, 450);
  EXPECT_EQ(countShown("cd2_roti.png"), 0);
  // The stroke before ended at x 500 and this one starts there again, so another height makes it a
  // true move.
  roll(1, 460);
  EXPECT_EQ(countShown("cd2_roti.png"), 1);
  const double flat = rig.now;
  rig.touchUp(board(500, 450));
  // The roller is done with at once, while the mould still cannot be picked 1.1 s after the dough
  // went flat.
  EXPECT_FALSE(canPick(roller));
  rig.advance(1.1);
  EXPECT_FALSE(canPick(rig.sprite("cd2_mold.png")));
  rig.advance(0.3);
  EXPECT_THAT(heard("sound", "use mold to cut donut.mp3", flat), at({1.3}));
}

TEST_F(Donuts, TheMouldCutsAtEachMarkerInTurn) {
  reach(Screen::SourcreamdonutScreen2, 2);
  Sprite& mould = rig.sprite("cd2_mold.png");
  const auto donuts = rig.sprites("cd2_donut.png");
  ASSERT_THAT(donuts, SizeIs(4));

  rig.touchDown(mould.position);
  // The fourth place is not yet marked, so the mould cuts nothing there. Only one marker is shown
  // at a time, and it goes when the mould is let go.
  rig.touchMove(donuts[3]->position);
  EXPECT_EQ(countShown("cd2_indication.png"), 1);
  rig.touchUp(donuts[3]->position);
  rig.advance(1);
  EXPECT_EQ(countShown("cd2_indication.png") + countShown("cd2_donut.png"), 0);

  for (Sprite* donut : donuts) {
    // A marker's box is widest when it stands on a corner, and a mould right on it must cut even then.
    when([&] { return std::abs(std::fmod(rig.sprite("cd2_indication.png").rotation, 90.f) - 43) < 1; });
    const double drop = carry(mould, donut->position);
    EXPECT_FALSE(canPick(mould)) << "while it presses";
    EXPECT_NEAR(when([&] { return donut->visible; }) - drop, 0.8, kSlack);
    // After each of the first three cuts the gesture is armed again 1.8 s after the drop. After
    // the last there is nothing left to arm, and the scene ends at 1.7 s.
    if (donut == donuts.back()) {
      EXPECT_NEAR(sceneEnds() - drop, 1.7, kSlack);
    } else {
      EXPECT_NEAR(when([&] { return player.scene().gesture()->armed(); }) - drop, 1.8, kSlack);
    }
  }
  rig.advance(1);
  EXPECT_EQ(rig.sprite("cd2_roti.png").opacity, 0);
}

TEST_F(Donuts, TheySlideIntoTheOilAndTurnGolden) {
  reach(Screen::SourcreamdonutScreen3, 3);
  Node& pan = rig.sprite("deep_pan.png");
  Node& crust = rig.sprite("cd3_donut_fry.png");
  // The crust is a child of the donuts in the oil, so its parent is what appears in the pan.
  Node& floating = *crust.parent();
  ASSERT_EQ(floating.parent(), &pan);
  Node& sliding = *rig.sprite("bowl_orange.png").children().front();

  const double drop = player.perform();
  EXPECT_NEAR(when([&] { return floating.visible; }) - drop, 2.22, kSlack);
  EXPECT_FALSE(sliding.visible);
  // The donuts in the bowl are swapped for those in the pan at this moment. They may lie at most 6
  // points apart, or the change would be seen as a jump.
  EXPECT_LE((sliding.screenPosition() - floating.screenPosition()).length(), 6);
  EXPECT_NEAR(when([&] { return crust.opacity == 255; }) - drop, 3.92, kSlack);
  EXPECT_NEAR(stepBegins(4) - drop, 4.2, kSlack);
  EXPECT_EQ(pan.children().front().get(), &rig.sprite("cd3_oil.png")) << "the oil must not cover them";
}

TEST_F(Donuts, TheSpatulaCarriesOneAtATimeAndThenTheStoveGoesOff) {
  reach(Screen::SourcreamdonutScreen3, 4);
  Sprite& spatula = rig.sprite("spatula.png");
  const Node& onBlade = *spatula.children().front();
  // The way from a point on the blade to the middle of the spatula, in its own coordinates. Adding
  // it to a place gives the finger position that brings the blade there.
  const Vec2 toHandle = spatula.centre() - Vec2{55, 55};
  // Here the blade is under both donuts, yet it may load only one.
  const Vec2 underBoth = Vec2{320, 462} + toHandle;
  const Vec2 overBowl = rig.sprite("bowl_orange.png").position;

  carry(spatula, overBowl);
  rig.advance(2);
  EXPECT_THAT(heard("sound", "particle.mp3", 0), IsEmpty()) << "an empty blade delivers nothing";

  carry(spatula, underBoth);
  rig.advance(1);
  EXPECT_TRUE(onBlade.visible) << "the donut rides home on the blade";
  EXPECT_EQ(countShown("cd3_donut.png"), 1);

  // The donut loaded by the stroke before is delivered now, so a load survives letting go between
  // pan and bowl.
  double drop = carry(spatula, overBowl);
  EXPECT_FALSE(canPick(spatula)) << "while it delivers";
  rig.advance(1.7);
  EXPECT_THAT(heard("sound", "particle.mp3", drop), at({1.0}));
  EXPECT_FALSE(onBlade.visible);

  // The second donut is fetched and delivered in one stroke, without a lift in between.
  rig.touchDown(spatula.position);
  rig.touchMove(underBoth);
  EXPECT_EQ(countShown("cd3_donut.png"), 0);
  rig.touchMove(overBowl);
  drop = rig.now;
  rig.touchUp(overBowl);
  EXPECT_NEAR(stepBegins(5) - drop, 1.0, kSlack);
  EXPECT_EQ(countShown("cd3_donut_fry.png"), 2);

  const double tap = player.perform();
  EXPECT_NEAR(sceneEnds() - tap, 0.1, kSlack);
  EXPECT_EQ(rig.sprite("stove_flame.png").opacity, 0);
}

// One big sprite plays whichever donut is being glazed. After its drop it goes behind the surface
// at 1.5 s, gets its coat at 3.0 s while it is under, and comes up at 4.5 s. Only then can it be
// carried back.
TEST_F(Donuts, EachIsDippedOnceAndPutBackGlazed) {
  reach(Screen::SourcreamdonutScreen4, 5);
  const Sprite& surface = rig.sprite("cd4_ani4_1.png");
  Sprite& big = rig.sprite("cd4_donut1.png");
  const Node& coat = *big.children().front();
  const auto donuts = rig.sprites("cd3_donut_fry.png");
  EXPECT_TRUE(surface.visible);

  // The middle of each donut lies in the boxes of both: the second is picked there only once the first is glazed.
  for (Sprite* donut : donuts) {
    const double drop = carry(*donuts[1], board(330, 470));
    EXPECT_FALSE(donut->visible);
    EXPECT_FALSE(coat.visible);
    EXPECT_FALSE(canPick(big) || canPick(*donuts[1])) << "while it dips";
    EXPECT_NEAR(when([&] { return big.z < surface.z; }) - drop, 1.5, kSlack);
    EXPECT_NEAR(when([&] { return coat.visible; }) - drop, 3.0, kSlack);
    EXPECT_NEAR(when([&] { return big.z > surface.z; }) - drop, 4.5, kSlack);
    rig.advance(0.1);

    carry(big, board(600, 200));
    rig.advance(1);
    EXPECT_LT((big.position - board(314, 382)).length(), 1) << "let go, it returns to the glaze";

    carry(big, board(740, 570));
    rig.advance(0.4);
    EXPECT_TRUE(donut->children().front()->shown());
    EXPECT_FALSE(big.visible);
    // The next button appears only with the second donut, when both are back.
    EXPECT_EQ(rig.sprite("BT_Level_Next.png").shown(), donut == donuts.back());
  }
  // A glazed donut cannot be dipped again.
  EXPECT_FALSE(canPick(*donuts[1]));
}

}  // namespace
}  // namespace whisk::test
