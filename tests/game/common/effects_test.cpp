/*
 * Checks the shared motions and sounds on a prop in an empty kitchen. Each test starts an effect,
 * advances the clock to just before or at its end, and compares place, scale and recorded sounds.
 * Positions are in board units, but scales follow the screen: 2048 / 1024 = 2 and 1152 / 768 =
 * 1.5, of which props take the smaller.
 */
#include "game/common/effects.h"

#include "tests/game/frame_rig.h"

namespace whisk::test {
namespace {

/// On a screen whose two factors differ.
struct Effects : testing::Test {
  FrameRig rig{Screen::Pan_Cake_L1, {.screen = {2048, 1152}}};
  Layer& layer = *rig.find<EmptyKitchen>();
  Sprite& prop = addProp(layer, board(300, 200), 0, "eating.png");
};

TEST_F(Effects, APropLeavesByEachSideAndComesBackToItsPlace) {
  // Each way out is 1000 board units long, for example 300 - 1000 = -700.
  for (const auto& [side, x, y] : {std::tuple{ScreenSide::Left, -700.f, 200.f},
                                   {ScreenSide::Right, 1300.f, 200.f},
                                   {ScreenSide::Bottom, 300.f, -800.f},
                                   {ScreenSide::Top, 300.f, 1200.f}}) {
    CommonExitWithEffect(prop, side);
    rig.advance(0.8);
    EXPECT_THAT(prop.position, IsAt(x, y));
    CommonEntryEffect(prop, side, false);
    rig.advance(1.2);
    EXPECT_THAT(prop.position, IsAt(300, 200));

    CommonExitEffect(prop, side);
    // This exit is a jump: no time passes before the check.
    EXPECT_THAT(prop.position, IsAt(x, y));
    CommonEntryEffect(prop, side, true);
    rig.advance(1.5);
    // The entry with a pop is still below full scale at 1.5 s and settles at exactly 1.5 by 1.6 s.
    EXPECT_NEAR(prop.scale.y, 1.45f, 0.01f);
    rig.advance(0.1);
    EXPECT_EQ(prop.scale, Scale(1.5f));
  }
}

TEST_F(Effects, PopsAndJelliesEndOnTimeAtTheirOwnScales) {
  // The end scales are 1, the screen's 1.5, and 1.5 * 1.5 = 2.25. A frame too early or too late
  // shows in the two checks around the end.
  for (const auto& [effect, seconds, scale] :
       {std::tuple{&EffectUsedScale, 0.9, 1.f}, {&JallyEffet, 1.0, 1.5f}, {&JallyEffet1, 1.0, 2.25f}}) {
    effect(prop);
    rig.advance(seconds - 0.05);
    EXPECT_NE(prop.scale, Scale(scale));
    rig.advance(0.05);
    EXPECT_EQ(prop.scale, Scale(scale));
  }
}

TEST_F(Effects, StoppingTheWobbleStopsEverythingAndMayBobFromThere) {
  EffectSpoon(prop);
  prop.run(moveTo(1, board(500, 200)));
  rig.advance(0.5);
  EffectSpoonStop(prop, true);
  rig.advance(10.5);
  // Half of the move from 300 to 500 was done when it was stopped. The bob then shifts the prop by
  // (2, -2), which is in pixels and not in board units.
  EXPECT_THAT((prop.position - Vec2{2, -2}), IsAt(400, 200));
  EXPECT_EQ(prop.scale, Scale(1));
}

TEST_F(Effects, ABottleShakesTwiceRewardsAndLeaves) {
  Sprite& seasoning = addProp(layer, board(600, 300), 0, "eating.png");
  seasoning.opacity = 0;
  auto& stream = prop.add<Particles>("pourFlour.plist");
  // The returned time covers the whole act, so a caller can wait for it; after 3.3 s the bottle is
  // 1000 units to the right of its place.
  EXPECT_EQ(BottleUsed(prop, board(620, 500), stream, seasoning, prop.position), 3.3f);
  rig.advance(3.3);

  const auto at = [](double seconds) { return testing::DoubleNear(seconds, 0.02); };
  EXPECT_THAT(rig.times("loop", "add_powder.mp3"), ElementsAre(at(0.5), at(1.0)));
  EXPECT_THAT(rig.times("sound", "particle.mp3"), ElementsAre(at(1.7)));
  EXPECT_THAT(rig.loops, IsEmpty());
  EXPECT_FALSE(stream.emitting());
  EXPECT_EQ(seasoning.opacity, 255);
  EXPECT_THAT(prop.position, IsAt(1300, 200));
}

TEST_F(Effects, AllFifteenPraisesAreSpokenAndExist) {
  // If the draw is even, the chance that 300 calls miss one of 15 is about 15 * (14/15)^300, or
  // 1.5 in a hundred million.
  for (int i = 0; i < 300; ++i) Apprication();
  const auto spoken = rig.details("sound");
  EXPECT_EQ(std::set(spoken.begin(), spoken.end()).size(), 15u);
  EXPECT_THAT(rig.badAssets(), IsEmpty());
}

TEST_F(Effects, ALoopStartedWhileItsSceneFadesOutEndsWithTheScene) {
  rig.press("BT_Menu.png");
  rig.advance(0.4);
  // Set before the press, so that the loop starts 0.2 s into the fade, when the scene is already
  // on its way out.
  prop.after(0.2f, [this] { loopSound(prop, "add_powder.mp3"); });
  rig.press("BT_Home.png");
  rig.advance(0.3);
  EXPECT_EQ(rig.loops.size(), 1u);
  rig.advance(0.3);
  EXPECT_THAT(rig.loops, IsEmpty());
}

}  // namespace
}  // namespace whisk::test
