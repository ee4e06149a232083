/*
 * Checks the last screen with its photo, sharing and buttons, and the popups that may cover it:
 * exit popup, poster and overlay. A picture of four coloured quarters stands in for dish and
 * poster, so four sample points tell whether it is shown whole. The tests prepare the files and
 * settings, open the screen, advance past its entrance and press buttons. What reaches the
 * activity is read from the rig's "host" events.
 */
#include <fstream>

#include "game/common/dish_picture.h"
#include "game/common/stored.h"
#include "game/menus/ring_alert.h"
#include "tests/game/frame_rig.h"
#include "tests/support/pixels.h"

namespace whisk::test {
namespace {

using engine::test::difference;
using engine::test::Pixels;

// In the order lower left, lower right, upper left, upper right, which quartered() and
// showsAllQuarters() both rely on.
constexpr std::array<Pixel, 4> kQuarters{{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 255}}};

/// A picture as large as the screen, each quarter in a colour of its own.
Bitmap quartered() {
  // Takes its size from the director, so a rig must exist first.
  Bitmap picture(director().visibleSize.width, director().visibleSize.height);
  for (int y = 0; y < picture.height; ++y) {
    // Whole-number division gives 0 or 1 for each half. On 1024 by 768, the pixel (600, 500) gives
    // 1 + 1 * 2 = 3, the upper right.
    for (int x = 0; x < picture.width; ++x)
      picture.row(y)[x] = kQuarters[2 * x / picture.width + 2 * y / picture.height * 2];
  }
  return picture;
}

bool showsAllQuarters(const Pixels& screen) {
  const std::array points{board(300, 250), board(724, 250), board(300, 450), board(724, 450)};
  // The tolerance leaves room for JPEG losses and scaling.
  return std::ranges::equal(points, kQuarters,
                            [&](Vec2 point, Pixel colour) { return difference(screen.pixel(point), colour) < 12; });
}

/// Puts a folder where the picture belongs, so that it cannot be written.
void blockPictureFile() { std::filesystem::create_directories(dishPictureFile() / "in the way"); }

// Marks a poster as loaded in the settings but writes no picture; that is left to the test. It
// needs a running rig, whose settings it changes.
void cachePoster(int number) {
  settings().setNumber("lastPosterWas", number);
  settings().setFlag(numbered("isWebPosterLoadedInCache%d", number), true);
}

// Presses the button for real and compares the count before and after, so it tells whether the
// button is free or covered. Calls made earlier do not matter.
bool moreGamesWorks(FrameRig& rig) {
  const auto before = rig.asked("showMoreApps");
  rig.press("BT_Level_MoreApps.png");
  rig.advance(0.45);
  return rig.asked("showMoreApps") > before;
}

TEST(EndScreen, ShowsTheWholePhotoAndSharesItselfWithoutButtonsOrPopup) {
  FrameRig rig({.screen = {2400, 1080}});
  ASSERT_TRUE(writeEncoded(encodeJpeg(quartered()), dishPictureFile()));
  rig.open(Screen::LastScreen);
  rig.advance(1.1);
  const Pixels screen = Pixels::ofFrame();
  EXPECT_TRUE(showsAllQuarters(screen));

  rig.press("BT_Share.png");
  // The second press and the key come while the first share is under way: one picture is sent, and
  // the popup is not in it.
  rig.press("BT_Share.png");
  rig.pressKey();
  rig.advance(1);
  EXPECT_EQ(rig.asked("ShareImageJNI"), 1u);
  const Pixels shared = Pixels::ofFile(dishPictureFile());
  EXPECT_TRUE(showsAllQuarters(shared));
  // One point on the bare background and one on the share button, 30 * minscale1 pixels below its
  // centre. The photo must match the screen at the first and differ at the second.
  const Vec2 onBackground = board(8, 384), onButton = board(322, 55) - Vec2{0, 30 * minscale1};
  EXPECT_LT(difference(shared.pixel(onBackground), screen.pixel(onBackground)), 12);
  EXPECT_GT(difference(shared.pixel(onButton), screen.pixel(onButton)), 40);
  // Whatever was hidden for the photo is back.
  EXPECT_TRUE(rig.sprite("BT_Share.png").shown() && rig.find<Popup>()->visible);
  EXPECT_FALSE(moreGamesWorks(rig));
}

TEST(EndScreen, AfterAFailedSaveItShowsNoEarlierDishAndSharesNothing) {
  FrameRig rig;
  blockPictureFile();
  rig.open(Screen::Tap_To_Eat);
  rig.advance(3.8);
  EXPECT_THAT(rig.details("log"), testing::Contains(testing::HasSubstr("RenderedImage.jpg")));
  // Takes away the folder with its content and puts a good picture in its place, as if from an
  // earlier dish. The screen must go by the failed save, not by the file it finds.
  std::filesystem::remove_all(dishPictureFile());
  ASSERT_TRUE(writeEncoded(encodeJpeg(quartered()), dishPictureFile()));
  rig.open(Screen::LastScreen);
  rig.advance(0.6);
  EXPECT_FALSE(showsAllQuarters(Pixels::ofFrame()));

  std::filesystem::remove(dishPictureFile());
  blockPictureFile();
  rig.press("BT_Share.png");
  rig.advance(1);
  // The photo cannot be saved now, so nothing is shared, but the buttons come back.
  EXPECT_EQ(rig.asked("ShareImageJNI"), 0u);
  EXPECT_TRUE(moreGamesWorks(rig));
}

TEST(EndScreen, ADamagedPictureIsLoggedAndTheRestWorks) {
  FrameRig rig(Screen::Pan_Cake_L1);
  std::ofstream(dishPictureFile()) << "not a picture";
  rig.open(Screen::LastScreen);
  EXPECT_THAT(rig.details("log"), testing::Contains(testing::HasSubstr("RenderedImage.jpg")));

  rig.pressKey();
  rig.press("BT_close.png");
  rig.advance(1.5);
  // Draws a frame for its own sake, with the damaged picture in use.
  Pixels::ofFrame();
  rig.press("BT_Rate.png");
  rig.press("BT_Home.png");
  rig.advance(0.4);
  EXPECT_THAT(rig.details("host"), ElementsAre("hideAd", "loadAdmob", "loadChartboost", "showMoreApps", "showAd"));
  // The rating button uses the same call as the button for more games, with this game's link.
  EXPECT_THAT(rig.argumentsOf("showMoreApps"), ElementsAre(links::kThisGame));
  EXPECT_EQ(rig.opened.back(), Screen::LevelSelect);
}

TEST(Poster, SlidesToTheCentreHoldsTheButtonsAndCloses) {
  for (const Size size : {Size{1024, 768}, Size{1080, 2400}}) {
    FrameRig rig(Screen::LastScreen, {.screen = size});
    cachePoster(2);
    // The name is spelled out here, which ties poster 2 to this file name.
    ASSERT_TRUE(writePng(quartered(), writableFolder() / "webPoster2.png"));
    rig.advance(2.4);
    EXPECT_TRUE(showsAllQuarters(Pixels::ofFrame()));
    EXPECT_THAT(rig.sprite("web_close.png").parent()->position, IsAt(512, 384));
    EXPECT_FALSE(moreGamesWorks(rig));

    rig.press("web_close.png");
    // A second press on a closing poster must do no harm.
    rig.press("web_close.png");
    rig.advance(1.1);
    EXPECT_EQ(rig.popups(), 0);
    EXPECT_TRUE(moreGamesWorks(rig));
    // The poster takes the place of this advertisement.
    EXPECT_EQ(rig.asked("loadChartboost"), 0u);
  }
}

TEST(Poster, ClosesAtOnceWithNothingToShow) {
  // Three ways to have nothing: 0 counts as no poster even though its file is good, 1 is not a
  // picture, and 2 has no file.
  for (const int number : {0, 1, 2}) {
    FrameRig rig(Screen::LastScreen);
    ASSERT_TRUE(writePng(quartered(), posterFile(0)));
    std::ofstream(posterFile(1)) << "not a picture";
    cachePoster(number);
    rig.advance(1.55);
    EXPECT_EQ(rig.popups(), 0);
    rig.advance(0.5);
    EXPECT_TRUE(moreGamesWorks(rig));
  }
}

TEST(Overlay, TheBackKeysFormOnlyDimsTheWholeScreenAndNeverCloses) {
  for (const Size size : {Size{1024, 768}, Size{1080, 2400}}) {
    FrameRig rig(Screen::Pan_Cake_L1, {.screen = size});
    cachePoster(1);
    ASSERT_TRUE(writePng(quartered(), posterFile(1)));
    // Has to be set before the RingAlert is made, which takes its form from it.
    AlertIndex = BackKeyOverlay;
    const auto& overlay = director().runningScene()->add<RingAlert>();
    rig.tap(board(512, 384));
    rig.advance(2);

    ASSERT_EQ(rig.popups(), 1);
    // The dimming picture is the one child: no poster and no buttons, though a poster is ready.
    EXPECT_EQ(overlay.children().size(), 1u);
    const Sprite& dim = rig.sprite("black_screen.png");
    EXPECT_EQ(dim.opacity, 145);
    // Points next to two opposite corners of the board, on a screen of the board's shape and on a
    // tall one.
    EXPECT_TRUE(dim.covers(board(1, 1)) && dim.covers(board(1023, 767))) << size.width;
    EXPECT_EQ(RingIndex, NoSignal);
  }
}

TEST(Poster, WaitsForTheExitPopup) {
  FrameRig rig(Screen::LastScreen);
  cachePoster(1);
  ASSERT_TRUE(writePng(quartered(), posterFile(1)));
  rig.pressKey();
  rig.advance(3);
  // The poster would be up by now, as it is within 2.4 s in the earlier test, but the exit popup
  // holds it back.
  EXPECT_EQ(rig.popups(), 1);
  rig.press("BT_close.png");
  rig.advance(2);
  EXPECT_THAT(rig.sprites("web_close.png"), testing::SizeIs(1));
  EXPECT_FALSE(moreGamesWorks(rig));
}

}  // namespace
}  // namespace whisk::test
