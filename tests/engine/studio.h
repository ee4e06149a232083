/*
 * Fixture for tests that look at drawn pixels. It fills a scratch asset folder with plain squares,
 * starts a rig on that folder and runs an empty scene; tests add nodes, write more files and read
 * colours back with seenAt().
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "tests/support/pixels.h"
#include "tests/support/rig.h"

namespace engine::test {

inline constexpr Pixel kClear{0, 0, 0, 0};
inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kSnow{255, 255, 255, 255};

MATCHER_P(LooksLike, expected, "") { return difference(arg, expected) <= 4; }

/// An empty scene of 400 by 300 pixels, and an asset folder that holds squares of 20 points in four colours.
class Studio : public testing::Test {
 protected:
  explicit Studio(bool prefetch = false)
      : rig({.screen = {400, 300}, .assetFolder = assets.path, .prefetch = prefetch}) {
    for (const auto& [file, colour] :
         {std::pair{"red.png", kRed}, {"green.png", kGreen}, {"blue.png", kBlue}, {"white.png", kSnow}}) {
      // 40 pixels make 20 points, as pictures hold two pixels to a point.
      writePicture(file, 40, 40, [fill = colour](int, int) { return fill; });
    }
    director().replaceScene(std::make_unique<Scene>());
    // The new scene runs after this step, and scene() relies on a running one.
    rig.step();
  }

  /// In pixels, from the lower left.
  void writePicture(const std::string& file, int width, int height, const std::function<Pixel(int, int)>& colourAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) bitmap.row(y)[x] = colourAt(x, y);
    }
    // A failed ASSERT leaves this method but not the test that called it.
    ASSERT_TRUE(writePng(bitmap, assets.path / file));
  }
  // The stream closes at the end of the statement, so the text is on disk before anything loads
  // it.
  void writeText(const std::string& file, const std::string& text) { std::ofstream(assets.path / file) << text; }

  static Scene& scene() { return *director().runningScene(); }
  static Sprite& place(std::string_view file, Vec2 position, Scale scale = 1, Node& parent = scene()) {
    auto& sprite = parent.add<Sprite>(file);
    sprite.position = position;
    sprite.scale = scale;
    return sprite;
  }
  static Pixel seenAt(int x, int y) { return Pixels::ofFrame().pixel(x, y); }

  // Must stand before rig, whose options read its path; it is also removed after the rig has gone.
  ScratchFolder assets;
  Rig rig;
};

}  // namespace engine::test
