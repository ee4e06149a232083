/*
 * Checks what the engine puts on the screen, mostly by reading pixels back. The tests write or
 * reuse small pictures in an asset folder, place sprites, and then read a whole frame with
 * Pixels::ofFrame or one point with seenAt. The screen is 400 by 300 with y growing downwards, two
 * picture pixels make one unit of size, and a sprite's position is its centre. The expected
 * coordinates follow from that: centre plus or minus half the scaled size. LooksLike stands in for
 * an exact comparison where blending, filtering or JPEG coding may shift a value a little.
 */
#include <thread>

#include "engine/graphics/picture_cache.h"
#include "engine/graphics/texture.h"
#include "tests/engine/studio.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Drawing : public Studio {};
class Canvas : public Studio {};
class Prefetching : public Studio {
 protected:
  // Passing true turns on background decoding. The other two fixtures take Studio's default, under
  // which a picture is decoded when it is first drawn.
  Prefetching() : Studio(true) {}
};

TEST_F(Drawing, PictureKeepsItsPlaceAndWayUpThoughItsMarginsAreTrimmed) {
  writePicture("flag.png", 200, 120, [](int x, int y) {
    // Only the block from (120, 20) up to (160, 60) has colour, off centre on both axes, so a lost
    // margin, a flip or a wrong turn would each move it somewhere else.
    return x < 120 || x >= 160 || y < 20 || y >= 60 ? kClear : y < 40 ? kRed : kGreen;
  });
  Sprite& flag = place("flag.png", {200, 150}, 2);
  // The size counts the clear margins: 200 by 120 pixels give 100 by 60 units.
  EXPECT_EQ(flag.size, (Size{100, 60}));

  const auto frame = Pixels::ofFrame();
  // At scale 2 the sprite covers x 100 to 300 and y 90 to 210, so picture pixel (120, 20) lands on
  // (220, 110). The four points probe just inside and just outside the block's corners.
  EXPECT_EQ(frame.pixel(220, 110), kRed);
  EXPECT_EQ(frame.pixel(259, 149), kGreen);
  EXPECT_EQ(frame.pixel(219, 110), kBlack);
  EXPECT_EQ(frame.pixel(259, 150), kBlack);

  flag.rotation = 90;
  // A positive rotation turns counter-clockwise on the screen. The red half lies 20 to 60 right of
  // the centre and 20 to 40 above it, and a quarter turn takes it to 20 to 40 left and 20 to 60
  // above, which holds (170, 110).
  EXPECT_EQ(seenAt(170, 110), kRed);
  flag.rotation = 0;
  flag.scale = {-2, 2};
  // A negative x scale mirrors about the centre, so the block moves from x 220..260 to x 140..180
  // while green stays its lower half.
  EXPECT_EQ(seenAt(160, 140), kGreen);
}

TEST_F(Drawing, OrderIsByGlobalZThenZThenArrival) {
  Sprite& red = place("red.png", {50, 50});
  Sprite& green = place("green.png", {50, 50});
  EXPECT_EQ(seenAt(50, 50), kGreen);
  red.z = 1;
  EXPECT_EQ(seenAt(50, 50), kRed);

  // At scale 2 blue reaches from 30 to 70, wider than red's 40 to 60. That lets x = 65 show blue
  // even after its negative z has put it behind its parent.
  Sprite& blue = place("blue.png", red.centre(), 2, red);
  EXPECT_EQ(seenAt(50, 50), kBlue);
  blue.z = -1;
  EXPECT_EQ(seenAt(50, 50), kRed);
  EXPECT_EQ(seenAt(65, 50), kBlue);

  green.globalZ = 1;
  EXPECT_EQ(seenAt(50, 50), kGreen);
  red.globalZ = -1;
  green.visible = false;
  // With red sent to global z -1 and green hidden, blue still has global z 0 and so covers its own
  // parent, although its z is -1.
  EXPECT_EQ(seenAt(50, 50), kBlue) << "a child does not take its parent's global z";
}

TEST_F(Drawing, ChildrenTakeVisibilityAndScaleButNotOpacity) {
  Sprite& parent = place("red.png", {50, 50});
  place("green.png", {50, 10}, 1, parent);
  parent.opacity = 102;
  // An opacity of 102 is 102 / 255 = 0.4, which over black leaves 0.4 of full red, or 102.
  EXPECT_THAT(seenAt(50, 50), LooksLike(Pixel{102, 0, 0}));
  parent.opacity = 0;
  EXPECT_EQ(seenAt(50, 50), kBlack);
  // The child's local (50, 10) counts from the parent's top left corner at (40, 40), which gives
  // (90, 50) on the screen, clear of the parent itself.
  EXPECT_EQ(seenAt(90, 50), kGreen);
  parent.visible = false;
  EXPECT_EQ(seenAt(90, 50), kBlack);
  parent.visible = true;
  parent.scale = 0;
  EXPECT_THAT(Pixels::ofFrame().bitmap.pixels, testing::Each(kBlack));
}

TEST_F(Drawing, EdgesHaveNoDarkFringe) {
  writePicture("disc.png", 80, 80, [](int x, int y) { return std::hypot(x - 40, y - 40) < 30 ? kSnow : kClear; });
  place("white.png", {200, 150}, 20);
  // One disc is enlarged and turned, the other shrunk, both at fractional positions, so that rim
  // pixels must be filtered from snow and clear neighbours. If the clear pixels' colour leaked
  // into that mix, the rim would differ from the white behind it.
  place("disc.png", {100.3f, 150.4f}, 4.7f).rotation = 20;
  place("disc.png", {300.3f, 150.4f}, 0.55f);
  EXPECT_THAT(Pixels::ofFrame().bitmap.pixels, testing::Each(LooksLike(kSnow)));
}

TEST_F(Drawing, ThinLinesNeitherVanishNorDoubleAtAnyScale) {
  // Each line is two picture pixels, or one unit, wide, and there is one in every 20 units: ten
  // across the 200 units of the sprite.
  writePicture("lines.png", 400, 400, [](int x, int) { return x / 2 % 20 == 10 ? kSnow : kBlack; });
  Sprite& lines = place("lines.png", {200.2f, 150});
  for (const float scale : {1.7f, 0.96f, 0.8f, 0.62f, 0.41f, 0.23f}) {
    lines.scale = scale;
    const auto frame = Pixels::ofFrame();
    for (int line = 0; line < 10; ++line) {
      float light = 0;
      // Gives the screen column where one 20-unit cell ends and the next begins, so each sum takes
      // in one line. At scale 0.8 the first cell runs from column 120 to 136, and its line lies
      // near 128.
      const auto columnOf = [&](int border) { return std::lround(200 + (border - 5) * 20 * scale); };
      for (int x = columnOf(line); x < columnOf(line + 1); ++x) light += frame.pixel(x, 150).red / 255.f;
      // A line one unit wide should give off light equal to the scale. A vanished line would give
      // 0 and a doubled one about 2, and the tolerance of 0.75 excludes both.
      EXPECT_NEAR(light / scale, 1, 0.75) << "line " << line << " at scale " << scale;
    }
  }
}

TEST_F(Drawing, SkippingWhatIsHiddenChangesNoPixel) {
  writePicture("wall.png", 800, 600, [](int x, int y) {
    return Pixel{static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 3), 90, 255};
  });
  writePicture("table.png", 700, 560, [](int x, int y) {
    const bool hole = std::hypot(x - 620, y - 300) < 20;
    // The table is opaque down to row 457, then fades out and is clear from row 500. With the hole
    // and the clear left strip it offers opaque, partly clear and empty areas in one picture.
    const auto alpha = static_cast<std::uint8_t>(hole ? 0 : std::clamp((500 - y) * 6, 0, 255));
    return x < 30 ? kClear : Pixel{200, static_cast<std::uint8_t>(x / 3), static_cast<std::uint8_t>(y / 3), alpha};
  });
  Sprite& wall = place("wall.png", {200, 150});
  place("green.png", {150, 100});
  place("green.png", {30, 100}, 2).rotation = 30;
  Sprite& table = place("table.png", {203.4f, 131.7f}, {1.03f, 0.97f});
  const auto planned = Pixels::ofFrame();
  // Without a solid area in the table there would be nothing to skip behind it, and the comparison
  // below would pass without testing anything.
  ASSERT_THAT(runtime().pictures->get("table.png")->solid, testing::Not(IsEmpty()));

  wall.rotation = table.rotation = 1e-6f;  // What is turned is always drawn whole, and blended.
  const auto plain = Pixels::ofFrame();
  int worst = 0;
  for (std::size_t index = 0; index < plain.bitmap.pixels.size(); ++index) {
    worst = std::max(worst, difference(plain.bitmap.pixels[index], planned.bitmap.pixels[index]));
  }
  EXPECT_LE(worst, 3);

  wall.rotation = table.rotation = 0;
  table.opacity = 128;
  // At this point the table's own green is about 82 and the wall's about 66, so half of each would
  // give roughly 74. Only the green sprite between them can lift the sum above 150, to about 168.
  EXPECT_GT(seenAt(150, 100).green, 150) << "a see-through picture hides nothing";
}

TEST_F(Drawing, FadeDimsTheWholeFrame) {
  place("white.png", {200, 150}, 20);
  place("red.png", {50, 50}).opacity = 128;
  director().replaceScene(std::make_unique<Scene>(), 1);
  // A quarter of a second into a one-second change of scene is halfway through its darkening half,
  // so brightness stands at one half. The half-clear red over white is (255, 127, 127) before that
  // and (128, 64, 64) after.
  rig.advance(0.25);
  EXPECT_THAT(seenAt(200, 150), LooksLike(Pixel{128, 128, 128}));
  EXPECT_THAT(seenAt(50, 50), LooksLike(Pixel{128, 64, 64}));
}

TEST_F(Drawing, AnotherPictureBringsItsSizeButAnotherTextureDoesNot) {
  writePicture("wide.png", 200, 40, [](int, int) { return kGreen; });
  Sprite& sprite = place("red.png", {100, 100});
  sprite.setTexture(loadTexture(assets.path / "wide.png"));
  // setTexture keeps the 20 by 20 size, so the sprite still ends at x = 110. With setPicture it
  // takes on 100 by 20 units and reaches from 50 to 150, which is why x = 140 tells the two apart.
  EXPECT_EQ(seenAt(100, 100), kGreen);
  EXPECT_EQ(seenAt(140, 100), kBlack);
  sprite.setPicture("red.png");
  EXPECT_EQ(seenAt(100, 100), kRed);
  sprite.setPicture("wide.png");
  EXPECT_EQ(seenAt(140, 100), kGreen);
  sprite.setTexture(nullptr);
  EXPECT_EQ(seenAt(100, 100), kBlack);
}

TEST_F(Drawing, PurgeKeepsWhatSpritesAndFlipsHold) {
  Sprite& sprite = place("red.png", {50, 50});
  sprite.run(flipThrough({"green.png", "blue.png"}, 0.2f));
  // Hands out weak pointers so that the test itself keeps no picture alive. After the purge, red
  // is held by the sprite, blue by the flip that has yet to show it, and white by nobody.
  const auto cached = [](std::string_view file) { return std::weak_ptr(runtime().pictures->get(file)); };
  const auto red = cached("red.png");
  const auto blue = cached("blue.png");
  const auto white = cached("white.png");
  purgePictures();
  EXPECT_FALSE(red.expired());
  EXPECT_FALSE(blue.expired());
  EXPECT_TRUE(white.expired());

  // Each picture lasts 0.2 seconds: at 0.15 green is showing, at 0.25 blue. By 0.4 the action has
  // ended and the last picture stays.
  rig.advance(0.15);
  EXPECT_EQ(seenAt(50, 50), kGreen);
  rig.advance(0.1);
  EXPECT_EQ(seenAt(50, 50), kBlue);
  rig.advance(0.15);
  EXPECT_EQ(sprite.runningActions(), 0);
  EXPECT_EQ(sprite.picture(), "blue.png");
}

TEST_F(Drawing, BadPicturesAreLoggedOnceAndShowNothing) {
  std::ifstream stream(assets.path / "red.png", std::ios::binary);
  const std::string good(std::istreambuf_iterator<char>(stream), {});
  writeText("empty.png", "");
  writeText("text.png", "This is no picture, though it is long enough for one.");
  writeText("short.png", good.substr(0, good.size() / 2));
  // In a PNG the width field starts at byte 16, after the signature and the first chunk's length
  // and name. This claims the widest picture the format allows, while the data stays small.
  writeText("huge.png", std::string(good).replace(16, 4, "\x7f\xff\xff\xff"));
  writeText("garbled.png", std::string(good).replace(good.find("IDAT") + 4, 8, "garbled!"));
  // Puts a chunk header claiming 65536 bytes in front of the length field of IDAT, hence the - 4.
  // The explicit 8 is needed because the literal starts with a zero byte, which would otherwise
  // end the string at once.
  writeText("endless.png", std::string(good).insert(good.find("IDAT") - 4, std::string("\0\1\0\0pHYs", 8)));

  for (const char* file :
       {"missing.png", "empty.png", "text.png", "short.png", "huge.png", "garbled.png", "endless.png"}) {
    rig.events.clear();
    place(file, {50, 50});
    // The second sprite of the same file must not add a second log entry.
    place(file, {50, 50});
    EXPECT_EQ(seenAt(50, 50), kBlack) << file;
    EXPECT_THAT(rig.badAssets(), ElementsAre(HasSubstr(file)));
    EXPECT_EQ(loadTexture(assets.path / file), nullptr) << file;
  }
}

TEST_F(Drawing, WithoutPrefetchOnlyWhatIsSeenIsDecoded) {
  place("red.png", {50, 50});
  place("green.png", {-50, 50});
  place("blue.png", {50, 50}).visible = false;
  // With the files gone, any decoding from here on fails and is logged, so the log tells which
  // pictures the draw asked for. Green is off the screen and blue is hidden.
  for (const char* file : {"red.png", "green.png", "blue.png"}) std::filesystem::remove(assets.path / file);
  runtime().draw();
  EXPECT_THAT(rig.badAssets(), ElementsAre(HasSubstr("red.png")));
}

TEST_F(Prefetching, DecodesInTheBackground) {
  Sprite& sprite = place("red.png", {50, 50});
  const auto texture = runtime().pictures->get("red.png");
  // Waits at least ten seconds in total for the background thread before giving up, but goes on as
  // soon as the picture is decoded.
  for (int tries = 0; tries < 10'000 && !texture->readyToLoad(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(texture->readyToLoad());
  sprite.visible = false;
  runtime().draw();
  EXPECT_FALSE(texture->readyToLoad()) << "it is uploaded before it is needed";
  sprite.visible = true;
  EXPECT_EQ(seenAt(50, 50), kRed);
}

TEST_F(Prefetching, FirstFrameIsWholeAndUnwantedWorkIsDroppedSafely) {
  writePicture("large.png", 1200, 1200, [](int, int) { return kBlue; });
  const auto copy = [&](int index) {
    const std::string file = std::to_string(index) + ".png";
    std::filesystem::copy_file(assets.path / "large.png", assets.path / file);
    return file;
  };
  // Separate files make ten separate decodes. Each sprite is 600 units times 0.05, or 30 pixels,
  // wide, and they stand 40 apart without touching.
  for (int index = 0; index < 10; ++index) place(copy(index), {20.f + 40 * index, 50}, 0.05f);
  const auto frame = Pixels::ofFrame();
  for (int index = 0; index < 10; ++index) EXPECT_EQ(frame.pixel(20 + 40 * index, 50), kBlue);

  // Each sprite is a temporary that is gone at the end of its statement, so its decoding may still
  // be waiting or running when the purge drops the picture.
  for (int index = 10; index < 20; ++index) Sprite{copy(index)};
  purgePictures();
}

TEST_F(Canvas, PaintsNodesWhereTheyLieOnTheScreenAndKeepsThem) {
  place("blue.png", {200, 150}, 20);
  auto& holder = scene().add<Node>();
  holder.position = {100, 200};
  Sprite& red = place("red.png", {20, 20}, 1, holder);
  place("green.png", {40, 10}, 1, red).opacity = 128;
  auto& canvas = scene().add<RenderTexture>();
  canvas.paint({&red});
  // The canvas must hold pixels, not references to nodes: what was painted has to stay after its
  // source has left the scene.
  holder.remove();

  const auto frame = Pixels::ofFrame();
  EXPECT_EQ(frame.pixel(110, 210), kRed);
  EXPECT_EQ(frame.pixel(109, 210), kBlue);
  // Red's corner is at (110, 210), so its child's (40, 10) is (150, 220). Half of green over the
  // blue behind the canvas gives (0, 128, 127).
  EXPECT_THAT(frame.pixel(150, 220), LooksLike(Pixel{0, 128, 127}));

  canvas.clear({1, 0, 0, 0.5f});
  EXPECT_THAT(seenAt(150, 220), LooksLike(Pixel{128, 0, 127}));
}

TEST_F(Canvas, ErasedSpotShowsExactlyWhatLiesBeneath) {
  Sprite& cover = place("red.png", {200, 150}, 20);
  auto& lower = scene().add<RenderTexture>();
  auto& upper = scene().add<RenderTexture>();
  lower.clear({0, 0, 1});
  upper.paint({&cover});
  EXPECT_EQ(seenAt(50, 50), kRed);

  // The eraser is not added to the scene, so it reaches the screen only through what it does to
  // the canvas.
  Sprite eraser("white.png");
  eraser.blend = Blend::Erase;
  eraser.position = {50, 50};
  // Erases through the alpha channel alone, leaving red in the colour channels. The spot must
  // still show pure blue, with none of that red added. The next stroke erases through all channels
  // and must look the same.
  upper.paint({&eraser}, Channels::AlphaOnly);
  eraser.position = {150, 50};
  upper.paint({&eraser});
  eraser.position = {100, 100};
  eraser.opacity = 128;
  upper.paint({&eraser}, Channels::AlphaOnly);

  const auto frame = Pixels::ofFrame();
  EXPECT_EQ(frame.pixel(40, 40), kBlue);
  EXPECT_EQ(frame.pixel(159, 59), kBlue);
  // Erasing at 128 of 255 leaves 127 of the red layer, and the blue beneath fills in the other
  // 128.
  EXPECT_THAT(frame.pixel(100, 100), LooksLike(Pixel{127, 0, 128}));
  EXPECT_EQ(frame.pixel(100, 50), kRed);
  EXPECT_EQ(frame.pixel(300, 250), kRed);
}

TEST_F(Canvas, SavesAJpegTheRightWayUpOrReportsThatItCouldNot) {
  place("red.png", {200, 150}, 20);
  place("green.png", {50, 250}, 4);
  auto& canvas = scene().add<RenderTexture>();
  canvas.paint({&scene()});
  const auto file = writableFolder() / "photo.jpg";
  ASSERT_TRUE(canvas.snapshot().save(file));
  const auto photo = Pixels::ofFile(file);
  EXPECT_EQ(photo.size(), (Size{400, 300}));
  EXPECT_THAT(photo.pixel(50, 250), LooksLike(kGreen));
  EXPECT_THAT(photo.pixel(50, 50), LooksLike(kRed));

  // Draws the saved photo into the top right quarter at half size. Its green patch at (50, 250)
  // then appears at 200 + 25 and 125, which proves that loading keeps it upright too.
  place("blue.png", {300, 75}, {10, 7.5f}).setTexture(loadTexture(file));
  EXPECT_THAT(seenAt(225, 125), LooksLike(kGreen));

  // The path treats the photo as a folder, so the file cannot be created.
  EXPECT_FALSE(canvas.snapshot().save(file / "in a file.jpg"));
  EXPECT_THAT(rig.details("log"), ElementsAre(HasSubstr("in a file.jpg")));
}

}  // namespace
}  // namespace engine::test
