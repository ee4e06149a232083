/*
 * Plays the cinnamon rolls from the mixer to the brush, checking timelines, pictures and what a
 * finger can take. The first fixture runs on the rig's default screen; the second repeats the
 * butter and brush steps on three screen shapes, where it also compares rendered frames. Tools
 * there are steered by fixed offsets from the finger, scaled by minscale1, so that the working end
 * lands on a chosen point. After a lift in mid-step, playToStep with the same step number comes
 * before the tool is taken again.
 */
#include "game/scenes/steps/task_step_scene.h"
#include "tests/game/scenes/dish_fixture.h"
#include "tests/support/pixels.h"

namespace whisk::test {
namespace {

using engine::test::difference;
using engine::test::Pixels;
using testing::ElementsAre;
using testing::IsEmpty;

class CinnamonRolls : public DishFixture {
 protected:
  explicit CinnamonRolls(RigOptions options = {}) : DishFixture(Dish::CinnamonRolls, std::move(options)) {}

  // Fills roll numbers 1 to 5 into the pattern, so index 0 belongs to roll 1: {0, 100, 0, 0, 0}
  // means that only roll 2 has been touched.
  std::vector<int> opacities(const std::string& pattern) const {
    std::vector<int> all;
    for (int roll = 1; roll <= 5; ++roll) all.push_back(rig.sprite(numbered(pattern, roll)).opacity);
    return all;
  }
};

TEST_F(CinnamonRolls, TheMixersMotorRunsOnlyWhileItIsHeld) {
  reach(Screen::Cinnamon_Rolls_L2, 9);
  const Sprite& mixer = rig.sprite("hand_mixer1.png");
  rig.touchDown(mixer.position);
  wiggle(board(350, 450), 1);
  // Only the start of the name is compared, because the picture changes from frame to frame while
  // the motor runs. Put down unfinished, the mixer shows hand_mixer1.png; after the finished step
  // it shows hand_mixer.png.
  EXPECT_THAT(mixer.picture(), testing::StartsWith("hand_mixer_ani"));
  rig.touchUp(mixer.position);
  rig.advance(1);
  EXPECT_EQ(mixer.picture(), "hand_mixer1.png");
  player.perform();
  rig.advance(1);
  EXPECT_EQ(mixer.picture(), "hand_mixer.png");
}

TEST_F(CinnamonRolls, FoodRisesUnderTheClock) {
  struct Case {
    Screen screen;
    int step;
    const char* plastic;
    const char* risen;
    // Seconds from the end of the player's action to the darkening of the screen. The rest of the
    // timeline is the same in both cases and is counted from there: step 11 begins 1.4 + 7.1 = 8.5
    // s after the action in the first case, step 9 after 1.7 + 7.1 = 8.8 s in the second.
    double clockAt;
  };
  for (const Case& c : {Case{Screen::Cinnamon_Rolls_L2, 10, "cr2_plastic.png", "cr2_dough.png", 1.4},
                        Case{Screen::Cinnamon_Rolls_L4, 8, "cr4_tray_plastic.png", "cr4_cinnamon_roll5_1.png", 1.7}}) {
    SCOPED_TRACE(c.plastic);
    reach(c.screen, c.step);
    const Sprite& dim = rig.sprite("black_screen.png");
    const double start = player.perform() + c.clockAt;

    EXPECT_NEAR(when([&] { return dim.visible; }), start, kSlack);
    EXPECT_TRUE(rig.sprite(c.plastic).visible);
    EXPECT_EQ(rig.sprite(c.risen).opacity, 0);
    EXPECT_NEAR(stepBegins(c.step + 1) - start, 7.1, kSlack);
    EXPECT_THAT(heard("loop", "clock_run.mp3", start), at({0.1}));
    EXPECT_THAT(heard("sound", "clock_time_out.mp3", start), at({4.1}));
    EXPECT_THAT(rig.loops, IsEmpty());
    EXPECT_EQ(rig.sprite(c.risen).opacity, 255);
    EXPECT_FALSE(dim.visible || rig.find<Skeleton>()->visible);
  }
}

TEST_F(CinnamonRolls, TheSpoonSprinklesFlourBeforeTheFirstStepAndCinnamonLater) {
  // Opened without reach, which would play through the sprinkling that comes before step 1 and is
  // measured here.
  rig.open(Screen::Cinnamon_Rolls_L4, dish);
  const double opened = rig.now;
  EXPECT_NEAR(stepBegins(1) - opened, 6.5, kSlack);
  EXPECT_EQ(rig.sprite("table_flour.png").opacity, 255);
  EXPECT_THAT(rig.loops, IsEmpty());

  player.playToStep(4);
  // The match below wants exactly one powder sound, so whatever was logged during the opening and
  // the first steps has to go.
  rig.events.clear();
  const double drop = player.perform();
  EXPECT_NEAR(stepBegins(5) - drop, 7.0, kSlack);
  EXPECT_THAT(heard("loop", "add_powder.mp3", drop), at({0.7}));
  EXPECT_THAT(rig.loops, IsEmpty());
  EXPECT_EQ(rig.sprite("cr4_dough_roll_cocoa.png").opacity, 255);
  // The loose butter would hide the cinnamon, and stay behind when the sheet is rolled up.
  EXPECT_EQ(rig.sprites("cr4_dough_roll_butter.png").back()->opacity, 0);
}

TEST_F(CinnamonRolls, RollingSquashesOnceASecondResumesAfterALiftAndLeavesNoPinInSight) {
  reach(Screen::Cinnamon_Rolls_L4, 2);
  const Sprite& roller = rig.sprite("roller.png");
  const Sprite& sheet = rig.sprite("cr4_dough_roll.png");
  const Vec2 farLeft = board(220, 400);

  rig.touchDown(roller.position);
  wiggle(farLeft, 3.5);
  rig.touchUp(farLeft);
  EXPECT_EQ(rig.sprite("table_flour.png").opacity, 80);

  player.playToStep(2);
  rig.touchDown(roller.position);
  // The 3 whole seconds rolled before the lift are kept, but the half second begun is not. The
  // sheet therefore comes after about 1 s of new rolling: not yet after 0.9 s, but by 1.1 s.
  wiggle(farLeft, 0.9);
  EXPECT_FALSE(sheet.visible);
  wiggle(farLeft, 0.2);
  EXPECT_TRUE(sheet.visible);
  EXPECT_FALSE(rig.sprite("cr4_dough.png").visible);
  rig.touchUp(farLeft);

  player.playToStep(3);
  // The pin may be hidden or moved off the screen; either will do.
  EXPECT_FALSE(roller.visible && roller.bounds().intersects(wholeScreen()));
  EXPECT_NEAR((sheet.position - rig.sprites("cr4_dough_roll_butter.png").back()->position).length(), 0, 0.01);
}

TEST_F(CinnamonRolls, TheButterKnifeCannotBeTakenAgainOnceEveryProbeIsMet) {
  reach(Screen::Cinnamon_Rolls_L4, 3);
  const Sprite& knife = rig.sprite("cr4_knife_butter.png");
  const double done = player.perform();
  openAndClosePopup();  // Touches come on while the knife is on its way home.
  rig.touchDown(knife.position);
  EXPECT_FALSE(player.scene().isDragging);
  rig.touchMove(knife.position + Vec2{5, 5});
  rig.touchUp(knife.position);
  // The refused touch neither delays step 4 nor, as the check 2 s later shows, moves the scene on
  // a second time.
  EXPECT_NEAR(stepBegins(4) - done, 1.0, kSlack);
  rig.advance(2);
  EXPECT_EQ(player.scene().currentStep, 4);
}

TEST_F(CinnamonRolls, FourTapsRollTheSheetUpAndFourCutsPartThePieces) {
  reach(Screen::Cinnamon_Rolls_L4, 5);
  const Sprite& sheet = rig.sprite("cr4_dough_roll.png");
  for (int tap = 1; tap <= 3; ++tap) {
    player.perform();
    EXPECT_EQ(sheet.picture(), numbered("cr4_dough_roll%d.png", tap));
    EXPECT_FALSE(rig.sprite("cr4_dough_roll_cocoa.png").visible);
  }
  // The fourth tap is kept out of the loop because it hides the sheet instead of giving it another
  // picture, and because its time starts the next measurement.
  const double rolled = player.perform();
  EXPECT_FALSE(sheet.visible);
  EXPECT_NEAR(stepBegins(6) - rolled, 2.5, kSlack);

  for (int cut = 1; cut <= 3; ++cut) player.perform();
  const double lastCut = player.perform();
  EXPECT_NEAR(stepBegins(7) - lastCut, 1.5, kSlack);
  for (int number = 1; number <= 5; ++number) {
    const Vec2 place = rig.sprite(numbered("cr4_roll_piece%d.png", number)).position;
    // Each piece ends 2 board units left of the one before: piece 1 at 521, piece 5 at 513.
    EXPECT_NEAR((place - board(523 - 2 * number, 259)).length(), 0, 0.01) << number;
  }
}

TEST_F(CinnamonRolls, PiecesGoOntoTheTrayFromRightToLeftAndOneLetGoReturnsToTheLog) {
  reach(Screen::Cinnamon_Rolls_L4, 7);
  // Pieces leave from the right, so this point, left of where piece 2 is taken below, cannot be
  // picked up while piece 1 is still there.
  rig.touchDown(board(523, 263));
  EXPECT_FALSE(player.scene().isDragging);
  rig.touchUp(board(523, 263));

  player.perform();
  player.playToStep(7);
  const Sprite& piece = rig.sprite("cr4_roll_piece2.png");
  // While a piece is carried this sprite shows in its stead. Exactly one of the two is visible,
  // and they change back once the piece has returned.
  const Sprite& carried = rig.sprite("cr4_roll_piece2_trim2.png");
  rig.touchDown(board(613, 263));
  EXPECT_TRUE(carried.visible && !piece.visible);
  rig.touchUp(board(613, 263));
  rig.advance(0.6);
  EXPECT_TRUE(piece.visible && !carried.visible);

  double drop = 0;
  for (int number = 2; number <= 5; ++number) {
    const Sprite& roll = rig.sprite(numbered("cr4_cinnamon_roll%d.png", number));
    EXPECT_FALSE(roll.visible);
    drop = player.perform();
    EXPECT_TRUE(roll.visible);
  }
  EXPECT_NEAR(stepBegins(8) - drop, 2.4, kSlack);
}

TEST_F(CinnamonRolls, EachRollIsGlazedOnceTheStreamHasCrossedIt) {
  reach(Screen::Cinnamon_Rolls_L6, 1);
  const Sprite& rolls = rig.sprite("cr7_cinnamon_roll_bake.png");
  const Node& stream = *rig.sprite("bowl.png").children().back();
  const double drop = player.perform();

  int stage = 0;
  // Middles of the rolls in the picture's own coordinates, in pouring order, with the second at
  // which each is glazed: three along y 218, then two along y 106.
  for (const auto& [roll, time] :
       {std::pair{Vec2{108, 218}, 2}, {{232, 218}, 4}, {{354, 218}, 6}, {{169, 106}, 9}, {{300, 106}, 11}}) {
    SCOPED_TRACE(++stage);
    const Vec2 middle = rolls.toScreen()(roll);
    // Waits for the stream first, so that the glaze is looked for only once the stream has come
    // within 25 of the roll's middle.
    when([&] { return (stream.toScreen()(Vec2{stream.centre().x, 20}) - middle).length() < 25; });
    EXPECT_TRUE(stream.visible);
    EXPECT_EQ(rig.loops.size(), 1u);
    const double glazed = when([&] { return rolls.picture() == numbered("cr7_cinnamon_roll_glaze%d.png", stage); });
    EXPECT_NEAR(glazed - drop, time, kSlack);
  }
  EXPECT_NEAR(when([&] { return rig.sprite("BT_Level_Next.png").shown(); }) - drop, 13, kSlack);
  EXPECT_FALSE(stream.visible);
  EXPECT_THAT(rig.loops, IsEmpty());
}

/// From 5:4 to 21:9.
class CinnamonRollsOnAnyScreen : public testing::WithParamInterface<Size>, public CinnamonRolls {
 protected:
  // The rig is built in the base class, so the size has to be handed up here. GetParam is static
  // and can be called this early.
  CinnamonRollsOnAnyScreen() : CinnamonRolls({.screen = GetParam()}) {}

  int probesMet() const { return rig.find<TaskStepScene>()->stepProgress; }
  void takeButterKnife() { rig.touchDown(rig.sprite("cr4_knife_butter.png").position); }
  // The blade works 60 to the left of the finger and 80 above it. With minscale1 at 1, wiping
  // (300, 500) puts the finger at (360, 420). The knife must already be held.
  void wipeAt(Vec2 point) { rig.touchMove(point - Vec2{-60, 80} * minscale1); }

  /// The frame, with the knife out of the way.
  Pixels look() {
    wipeAt(board(900, 400));
    return Pixels::ofFrame();
  }

  /// The frame once the step is done and its stars have gone.
  Pixels fullyButtered() {
    reach(Screen::Cinnamon_Rolls_L4, 4);
    rig.advance(3);
    return Pixels::ofFrame();
  }

  /// Rubs twice around a box, as a child does who keeps missing one spot.
  void wipeAround(Rect box) {
    constexpr int kStrokes = 12;
    // Each stroke visits all four sides, a twelfth further along each time; on a box 24 wide,
    // along runs 0, 2, up to 22 and then starts over. The width serves for the upright sides too,
    // so the box must be square, as around makes it.
    for (int stroke = 0; stroke < 2 * kStrokes; ++stroke) {
      const float along = box.width * (stroke % kStrokes) / kStrokes;
      wipeAt({box.x + along, box.y});
      wipeAt({box.right(), box.y + along});
      wipeAt({box.right() - along, box.top()});
      wipeAt({box.x, box.top() - along});
    }
  }

  /// How much of a box plainly differs between two frames, in square points.
  static float areaThatDiffers(const Pixels& one, const Pixels& other, Rect box) {
    int count = 0;
    for (int y = box.y; y < box.top(); ++y) {
      for (int x = box.x; x < box.right(); ++x) count += difference(one.pixel(x, y), other.pixel(x, y)) > 50;
    }
    // Dividing by the square of the scale lets one threshold serve all screens: at minscale1 0.5,
    // 375 differing pixels count as 1500 square points.
    return count / (minscale1 * minscale1);
  }

  static Rect around(Vec2 point, float reach) { return {point.x - reach, point.y - reach, 2 * reach, 2 * reach}; }
};

// The three shapes are 5:4, 4:3 and 21:9. They differ in scale and margins, which the offsets of
// knife and brush have to follow.
INSTANTIATE_TEST_SUITE_P(Screens, CinnamonRollsOnAnyScreen,
                         testing::Values(Size{640, 512}, Size{640, 480}, Size{1120, 480}), sizeName);

TEST_P(CinnamonRollsOnAnyScreen, ButterShowsUnderTheBladeAndStaysWhenTheKnifeIsTakenAgain) {
  // Taken first, because it plays the butter step to its end; the screen is then opened again for
  // the bare sheet.
  const Pixels buttered = fullyButtered();
  reach(Screen::Cinnamon_Rolls_L4, 3);
  const Pixels bare = Pixels::ofFrame();
  const Vec2 wiped = player.scene().workArea(300, 500);
  const Rect underBlade = around(wiped, 25 * minscale1);
  const Rect elsewhere = around(player.scene().workArea(470, 350), 90 * minscale1);
  // Of the box's 50 x 50 = 2500 square points, more than 1500 must change with butter. Otherwise
  // the comparisons below could pass without proving anything.
  ASSERT_GT(areaThatDiffers(bare, buttered, underBlade), 1500);

  takeButterKnife();
  wipeAt(wiped);
  const int met = probesMet();
  rig.touchUp(wiped);
  player.playToStep(3);
  takeButterKnife();
  const Pixels now = look();
  EXPECT_EQ(areaThatDiffers(now, buttered, underBlade), 0);
  EXPECT_EQ(areaThatDiffers(now, bare, elsewhere), 0);

  // Wiping the same spot again must add no probe, so the count stays at what the first wipe met.
  wipeAt(wiped);
  EXPECT_GT(met, 0);
  EXPECT_EQ(probesMet(), met);
}

TEST_P(CinnamonRollsOnAnyScreen, ASheetThatLooksFullyButteredHasMetAll48Probes) {
  const Pixels buttered = fullyButtered();
  reach(Screen::Cinnamon_Rolls_L4, 3);
  std::vector<Rect> reaches;  // From within which the blade meets each probe.
  // The sprite at the origin is no probe and is left out. The added 0.1 puts the edge of each box
  // just out of the blade's reach, so wipeAround can follow it without meeting the probe. Boxes
  // are stored by value, since the screen is opened anew for each of them.
  for (const Sprite* box : rig.sprites("detectSpr_img.png")) {
    if (box->position != Vec2{}) reaches.push_back(around(box->position, box->bounds().width + 0.1f));
  }
  ASSERT_EQ(reaches.size(), 48u);

  for (const Rect probe : reaches) {
    SCOPED_TRACE(testing::Message() << "the probe at " << probe.centre().x << ", " << probe.centre().y);
    reach(Screen::Cinnamon_Rolls_L4, 3);
    takeButterKnife();
    wipeAround(probe);
    // Missing a single probe must leave more than 900 square points visibly unbuttered, a spot of
    // about 30 by 30. So a sheet that looks finished cannot have a probe left unmet.
    EXPECT_GT(areaThatDiffers(look(), buttered, probe), 30 * 30);
    rig.touchUp({});
  }

  player.playToStep(3);
  takeButterKnife();
  // One pass over the centres is enough, and the last probe ends the drag by itself, without a
  // lift.
  for (const Rect probe : reaches) wipeAt(probe.centre());
  EXPECT_EQ(probesMet(), 48);
  EXPECT_FALSE(player.scene().isDragging);
}

TEST_P(CinnamonRollsOnAnyScreen, TheRollUnderTheBristlesTakesFourStrokesAndAnyOrderWillDo) {
  reach(Screen::Cinnamon_Rolls_L4, 10);
  const std::string butter = "cr4_cinnamon_roll%d_2.png";
  const Sprite& brush = rig.sprite("brush.png");
  const auto brushRoll = [&](int number, double seconds) {
    // The bristles work 80 to the left of the finger and 110 below it, hence the offset added to
    // the roll's middle.
    wiggle(middleOf(rig.sprite(numbered(butter, number))) + Vec2{80, 110} * minscale1, seconds);
  };

  rig.touchDown(brush.position);
  brushRoll(2, 0.3);
  EXPECT_THAT(opacities(butter), ElementsAre(0, 100, 0, 0, 0));
  rig.touchUp(brush.position);

  player.playToStep(10);
  rig.touchDown(brush.position);
  // Roll 2 keeps its first stroke through the lift. Roll 3 is left for last and must still be at 0
  // when the other four are done, which shows that neighbours are not brushed in passing.
  brushRoll(2, 0.3);
  for (const int number : {5, 2, 1, 4}) brushRoll(number, 1);
  EXPECT_THAT(opacities(butter), ElementsAre(255, 255, 0, 255, 255));
  EXPECT_TRUE(player.scene().isDragging);
  brushRoll(3, 1);
  const auto stars = rig.times("sound", "particle.mp3");
  // One star sound for each roll; the fifth starts the wait for step 11.
  ASSERT_EQ(stars.size(), 5u);
  EXPECT_NEAR(stepBegins(11) - stars.back(), 1.2, kSlack);
}

}  // namespace
}  // namespace whisk::test
