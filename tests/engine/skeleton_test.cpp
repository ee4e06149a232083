/*
 * Checks that Skeleton poses its bones from a JSON file and cuts their pictures from an atlas. The
 * fixture writes one sound set of files; the first test follows two coloured squares through the
 * animations, and the second breaks one file at a time. Bone offsets are chosen so that a wrong
 * turn, scale or parent puts a square elsewhere.
 */
#include "tests/engine/studio.h"

namespace engine::test {
namespace {

constexpr const char* kClock = R"({
  "size": [100, 100],
  "bones": [{"name": "body", "x": 50, "y": 50}, {"name": "hand", "parent": "body", "rotation": 90}],
  "pictures": [{"region": "upper", "bone": "body"}, {"region": "lower", "bone": "hand", "y": 40}],
  "animations": {"turn": {"hand": {"rotation": [[0, 0], [2, 180]]}},
                 "hop": {"body": {"y": [[0, 0], [1, 30]], "scale": [[0, 1], [1, 2]]}}}})";

class Bones : public Studio {
 protected:
  Bones() {
    // Regions are in points of two pixels and count y from the top, while this picture counts from
    // the bottom: "upper" is red and "lower" green.
    writePicture("sheet.png", 120, 80, [](int x, int y) { return x < 80 ? kClear : y < 40 ? kGreen : kRed; });
    writeText("clock.atlas",
              R"({"picture": "sheet.png", "regions": {"upper": [40, 0, 20, 20], "lower": [40, 20, 20, 20]}})");
    writeText("clock.json", kClock);
  }
};

TEST_F(Bones, AnimationsMoveBonesHoldTheirLastPoseAndReplaceOneAnother) {
  auto& clock = scene().add<Skeleton>("clock.json", "clock.atlas");
  clock.position = {100, 100};
  EXPECT_EQ(clock.size, (Size{100, 100}));
  EXPECT_EQ(seenAt(150, 150), kRed);
  // The hand's 90 degrees turn its picture's offset (0, 40) clockwise to (40, 0), from the body at
  // (150, 150).
  EXPECT_EQ(seenAt(190, 150), kGreen);

  rig.advance(5);
  clock.play("turn");
  rig.advance(1);
  // Half of the turn adds 90 degrees to the hand's own 90, so green hangs below the body. The five
  // seconds before play() do not count.
  EXPECT_EQ(seenAt(150, 110), kGreen);
  rig.advance(3);
  EXPECT_EQ(seenAt(110, 150), kGreen);

  clock.play("hop");
  rig.advance(1);
  // The body is now at (150, 180) at scale 2. Red reaches this point only when scaled, and green
  // is 40 * 2 = 80 to the right because the hand is back at its own 90 degrees.
  EXPECT_EQ(seenAt(165, 195), kRed);
  EXPECT_EQ(seenAt(230, 180), kGreen);
  EXPECT_THAT(rig.badAssets(), testing::IsEmpty());
}

TEST_F(Bones, BadFilesAreLoggedAndShowNothing) {
  const auto changed = [](std::string_view from, std::string_view to) {
    std::string text = kClock;
    // Replaces the first match; if kClock no longer holds the text, replace() throws.
    return text.replace(text.find(from), from.size(), to);
  };
  const std::map<std::string, std::string> files{
      {"short.json", std::string(kClock).substr(0, 90)},
      {"cycle.json", changed(R"("x": 50)", R"("parent": "hand")")},
      {"own parent.json", changed(R"("parent": "body")", R"("parent": "hand")")},
      {"region.json", changed("upper", "other")},
      {"type.json", changed("[2, 180]", R"("late")")},
      {"vast.json", changed("90", "1e300")},
      {"garbage.atlas", "\xff\xfe"},
      {"missing.atlas", ""},
  };
  for (const auto& [file, text] : files) {
    if (!text.empty()) writeText(file, text);
    rig.events.clear();
    const bool atlas = file.ends_with(".atlas");
    scene().add<Skeleton>(atlas ? "clock.json" : file, atlas ? file : "clock.atlas").play("turn");
    rig.step();
    EXPECT_EQ(seenAt(50, 50), kBlack) << file;
    EXPECT_THAT(rig.badAssets(), testing::ElementsAre(testing::HasSubstr(file)));
  }
}

}  // namespace
}  // namespace engine::test
