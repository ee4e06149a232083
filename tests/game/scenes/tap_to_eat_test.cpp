/*
 * Checks the tasting scene both by its pixels and by the sounds and screens that presses lead to.
 * The first test compares rendered frames with each other and with the photo file; the others
 * press the dish, the camera and the popup at chosen times. In these tests bites are refused at
 * 3.6 s and accepted at 3.8 s, so the waits lie close to either side of the sign's end.
 */
#include "game/common/dish_picture.h"
#include "tests/game/frame_rig.h"
#include "tests/support/pixels.h"

namespace whisk::test {
namespace {

using engine::test::difference;
using engine::test::Pixels;

/// The mean difference between two pictures in a small square.
int differenceAround(Vec2 centre, const Pixels& a, const Pixels& b) {
  int sum = 0;
  for (float y = -10; y < 10; ++y) {
    for (float x = -10; x < 10; ++x) sum += difference(a.pixel(centre + Vec2{x, y}), b.pixel(centre + Vec2{x, y}));
  }
  // The square holds 20 by 20 points. Whole-number division makes any mean below 1 a 0.
  return sum / 400;
}

TEST(Tasting, ABiteUncoversTheEmptyDishAndThePhotoKeepsTheWholeOne) {
  FrameRig rig({.screen = {1920, 1080}});
  for (const auto& [dish, holder] : {std::pair{Dish::Pancakes, "eat_plate.png"}, {Dish::Pasta, "eat_bowl.png"}}) {
    rig.open(Screen::Tap_To_Eat, dish);
    rig.advance(3.8);
    const Vec2 spot = rig.sprite(holder).position, beside = spot + Vec2{130 * minscale1, 0};
    const Pixels whole = Pixels::ofFrame();
    rig.tap(spot);
    rig.advance(1.5);
    const Pixels bitten = Pixels::ofFrame();
    const Pixels photo = Pixels::ofFile(dishPictureFile());
    // Lays an empty dish over the scene to get a picture to compare with. It has to come after the
    // bitten frame is taken, as it covers the bite.
    addProp(*director().runningScene(), spot, 1, holder);
    const Pixels empty = Pixels::ofFrame();

    // Makes sure that food and empty dish differ here; otherwise the match below would prove
    // nothing.
    EXPECT_GT(differenceAround(spot, whole, empty), 20);
    EXPECT_EQ(differenceAround(spot, bitten, empty), 0);
    EXPECT_EQ(differenceAround(beside, bitten, whole), 0);

    EXPECT_EQ(photo.size(), director().visibleSize);
    // The photo is read after the bite and still shows the whole dish, even at the bitten spot.
    for (const Vec2 point : {spot, beside, board(512, 700), board(60, 200)})
      EXPECT_LT(differenceAround(point, photo, whole), 14);
    for (const Vec2 point : {board(68, 710), board(512, 50)}) EXPECT_GT(differenceAround(point, photo, whole), 20);
  }
}

TEST(Tasting, BitesCountOnlyOnTheDishAfterTheSignAndWithoutAPopup) {
  FrameRig rig(Screen::Tap_To_Eat);
  rig.advance(3.6);
  rig.press("eat_plate.png");
  rig.pressKey();
  EXPECT_EQ(rig.popups(), 0);
  rig.advance(0.2);
  rig.tap(board(30, 400));
  rig.pressKey();
  rig.press("eat_plate.png");
  rig.press("BT_close.png");
  rig.advance(0.3);
  // Three presses have been refused by now: one during the sign, one beside the dish and one
  // behind the popup.
  EXPECT_EQ(rig.heard("eat_sound_effect.mp3"), 0u);
  rig.press("eat_plate.png");
  EXPECT_EQ(rig.heard("eat_sound_effect.mp3"), 1u);
}

TEST(Tasting, AClosingSignalThatTheLastScreenLeftUnreadAllowsNoBiteDuringTheSign) {
  FrameRig rig;
  // Set before the scene opens, like a signal left over from the screen before.
  RingIndex = PopupClosed;
  rig.open(Screen::Tap_To_Eat);
  rig.advance(1.5);
  rig.press("eat_plate.png");
  // Brings the time to 3.6 s, still within the sign; 0.2 s later the same press counts.
  rig.advance(2.1);
  rig.press("eat_plate.png");
  EXPECT_EQ(rig.heard("eat_sound_effect.mp3"), 0u);
  rig.advance(0.2);
  rig.press("eat_plate.png");
  EXPECT_EQ(rig.heard("eat_sound_effect.mp3"), 1u);
}

TEST(Tasting, TheSeventhBiteOffersTheCameraOnce) {
  FrameRig rig(Screen::Tap_To_Eat);
  rig.advance(3.8);
  for (int bites = 1; bites <= 9; ++bites) {
    rig.press("eat_plate.png");
    rig.advance(0.5);
    EXPECT_EQ(rig.sprite("BT_camera.png").visible, bites >= 7);
  }
  // Nine bites, but the camera is announced only at the seventh.
  EXPECT_EQ(rig.heard("particle.mp3"), 1u);

  rig.press("BT_camera.png");
  // Neither a second press nor the key may open anything more: just one screen is opened.
  rig.press("BT_camera.png");
  rig.pressKey();
  rig.advance(0.4);
  EXPECT_EQ(rig.details("sound").back(), "camera.mp3");
  EXPECT_THAT(rig.opened, ElementsAre(Screen::LastScreen));
}

}  // namespace
}  // namespace whisk::test
