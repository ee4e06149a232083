/*
 * Plays the chocolate bread dish on a simulated game and checks its timelines. Each test lets
 * reach open a screen, play up to a step and empty the event log, then acts by hand or through
 * player.perform, whose returned time is the zero for what follows. Moments have to be awaited in
 * the order in which they happen, since when and stepBegins run the clock forward; sounds are read
 * from the log and can be checked afterwards.
 */
#include "tests/game/scenes/dish_fixture.h"

namespace whisk::test {
namespace {

using testing::IsEmpty;

class ChocolateBread : public DishFixture {
 protected:
  ChocolateBread() : DishFixture(Dish::ChocolateBread) {}
};

TEST_F(ChocolateBread, EachEggIsCrackedOnceAndTheYolksComeInOrderWhicheverIsTaken) {
  reach(Screen::Chocolate_Bread_L1, 3);
  const Sprite& egg = *rig.sprites("egg.png").back();
  const Sprite& firstYolk = rig.sprite("zb1_egg1.png");

  // Let go where it was taken, the egg is not cracked: it shows again in its bowl and the carried
  // egg1.png is hidden.
  rig.touchDown(middleOf(egg));
  EXPECT_FALSE(egg.visible);
  rig.touchUp(middleOf(egg));
  player.playToStep(3);
  EXPECT_TRUE(egg.visible);
  EXPECT_FALSE(rig.sprite("egg1.png").visible);

  rig.touchDown(middleOf(egg));
  rig.touchMove(board(315, 470));
  const double firstDrop = rig.now;
  rig.touchUp(board(315, 470));
  openAndClosePopup();  // Switches touches on, while the stand-in is still at work.
  rig.tap(rig.sprite("egg.png"));
  EXPECT_TRUE(rig.sprite("egg.png").visible);
  // The last egg was taken first, yet the yolk numbered 1 appears: yolks are numbered by the order
  // of cracking.
  EXPECT_NEAR(when([&] { return firstYolk.opacity == 255; }) - firstDrop, 1.9, kSlack);
  EXPECT_THAT(heard("sound", "crack_egg.mp3", firstDrop), at({1.0}));
  EXPECT_EQ(rig.sprite("zb1_egg2.png").opacity, 0);

  player.playToStep(3);
  rig.touchDown(middleOf(egg));
  EXPECT_FALSE(player.scene().isDragging);
  rig.touchUp(middleOf(egg));

  const double secondDrop = player.perform();
  EXPECT_NEAR(stepBegins(4) - secondDrop, 3.3, kSlack);
  EXPECT_THAT(heard("sound", "particle.mp3", secondDrop), at({2.3}));
  EXPECT_EQ(rig.sprite("zb1_egg2.png").opacity, 255);
}

TEST_F(ChocolateBread, OilRunsStraightIntoTheBowlAndTheBottleGoesHomeClosed) {
  reach(Screen::Chocolate_Bread_L1, 5);
  const auto& bottle = dynamic_cast<Pourer&>(rig.sprite("oil1.png"));
  const double drop = player.perform();

  EXPECT_NEAR(when([&] { return bottle.pourStream.visible; }) - drop, 0.3, kSlack);
  EXPECT_EQ(bottle.picture(), "oil3.png");
  // The stream turns with the bottle, so their rotations add up; a bottle at -60 needs a stream at
  // 60 to fall straight down.
  EXPECT_NEAR(bottle.rotation + bottle.pourStream.rotation, 0, 0.01);
  const Vec2 foot = bottle.pourStream.toScreen()(Vec2{bottle.pourStream.centre().x, 0});
  EXPECT_LT((foot - rig.sprite("bowl.png").position).length(), 150);

  EXPECT_NEAR(when([&] { return !bottle.pourStream.visible; }) - drop, 2.8, kSlack);
  EXPECT_THAT(heard("loop", "pour_milk.mp3", drop), at({0.3}));
  EXPECT_THAT(rig.loops, IsEmpty());
  EXPECT_NEAR(when([&] { return bottle.picture() == "oil1.png"; }) - drop, 3.0, kSlack);
  EXPECT_NEAR((bottle.position - board(691, 395)).length(), 0, 0.01);
  EXPECT_NEAR(stepBegins(6) - drop, 3.5, kSlack);
  EXPECT_EQ(rig.sprite("zb1_oil.png").scale, Scale(1));
}

TEST_F(ChocolateBread, TheShakersComeBackToTheirPlacesWithOtherSpices) {
  reach(Screen::Chocolate_Bread_L2, 7);
  for (const auto& [label, place] :
       {std::pair{"baking_soda_1.png", Vec2{722, 562}}, {"cinnemon_powder_1.png", {722, 302}}}) {
    // The label is a child of the shaker. The cast to a reference throws if the parent is of
    // another type, which fails the test.
    const auto& shaker = dynamic_cast<Shaker&>(*rig.sprite(label).parent());
    EXPECT_NEAR((shaker.position - place).length(), 0, 0.1) << label;
    EXPECT_TRUE(shaker.shakeStream.visible) << label;
  }
}

TEST_F(ChocolateBread, TheFirstVisitToTheTinOnlyPours) {
  reach(Screen::Chocolate_Bread_L3, 1);
  const double drop = player.perform();
  EXPECT_NEAR(when([&] { return rig.sprite("BT_Level_Next.png").shown(); }) - drop, 3.2, kSlack);
  EXPECT_EQ(rig.sprite("zb3_tray_chocolate_mix.png").scale, Scale(1));
  EXPECT_THAT(rig.sprites("knife.png"), IsEmpty());
  EXPECT_EQ(SubView, 3);
  EXPECT_FALSE(AdManage);
}

TEST_F(ChocolateBread, TheSecondVisitSlicesTheLoafWithSixTapsHoweverOftenTheKnifeIsHit) {
  // Set before reach opens the screen, this flag makes the same step 1 a slicing step instead of a
  // pouring one.
  isCutScreen = true;
  reach(Screen::Chocolate_Bread_L3, 1);
  EXPECT_EQ(SubView, 5);
  EXPECT_TRUE(AdManage);
  const Sprite& knife = rig.sprite("knife.png");

  for (int cut = 1; cut <= 6; ++cut) {
    SCOPED_TRACE(cut);
    const Sprite& line = rig.sprite(numbered("zb4_bread_line%d.png", cut));
    const Sprite& guide = rig.sprite(numbered("zb4_bread_indication%d.png", cut));
    const double tap = player.perform();
    // A second hit while the cut is under way must not count: twelve hits in all still give six
    // cuts and six sounds.
    rig.tap(knife);
    EXPECT_TRUE(guide.visible);
    EXPECT_NEAR(when([&] { return line.visible; }) - tap, 1.0, kSlack);
    EXPECT_FALSE(guide.visible);
  }
  rig.advance(kSlack);
  EXPECT_EQ(rig.times("sound", "knife_cut.mp3").size(), 6u);
  EXPECT_FALSE(knife.bounds().intersects(wholeScreen()));
  EXPECT_TRUE(rig.sprite("BT_Level_Next.png").shown());
}

}  // namespace
}  // namespace whisk::test
