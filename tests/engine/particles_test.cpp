/*
 * Checks the Particles node through the pixels it draws. start() writes a plist into the asset
 * folder and adds a system that reads it; the tests then move the rig's clock and look at single
 * pixels or at the number of lit ones. Where squares are counted, speed and rate keep them apart,
 * so the count is exact.
 */
#include "tests/engine/studio.h"

namespace engine::test {
namespace {

class ParticleSystem : public Studio {
 protected:
  static std::string plist(const std::string& entries) {
    return "<plist><dict><key>texture</key><string>white.png</string>" + entries + "</dict></plist>";
  }
  static std::string entry(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><real>" + value + "</real>";
  }

  /// White squares of 10 points that do not fade, unless the values say otherwise.
  Particles& start(std::map<std::string, float> values, const std::string& more = "") {
    // insert() leaves keys that are already there, so a test's own startSize or fadeOut wins over
    // these.
    values.insert({{"startSize", 10}, {"fadeOut", 0}});
    std::string entries = more;
    for (const auto& [key, value] : values) entries += entry(key, std::to_string(value));
    writeText("system.plist", plist(entries));
    auto& system = scene().add<Particles>("system.plist");
    system.position = {100, 100};
    return system;
  }

  static long litPixels() {
    return std::ranges::count_if(Pixels::ofFrame().bitmap.pixels, [](Pixel pixel) { return pixel != kBlack; });
  }
};

TEST_F(ParticleSystem, ParticleTakesTheSystemsTurnAndScaleAtBirthAndThenFliesFreely) {
  Particles& system = start({{"burst", 1}, {"duration", 0}, {"life", 2}, {"speed", 50}, {"gravityY", -60}});
  system.rotation = 90;
  system.scale = 2;
  rig.step();
  EXPECT_FALSE(system.emitting());
  system.position = {0, 250};
  rig.advance(1 - Rig::kFrame);
  // Scale 2 doubles size, speed and fall: one second takes the square 50 * 2 = 100 points right
  // and 60 / 2 * 2 = 60 down, from (100, 100) to (200, 40). Gravity is not turned with the system.
  EXPECT_EQ(seenAt(200, 40), kSnow);
  EXPECT_EQ(litPixels(), 20 * 20);

  system.scale = 0;
  EXPECT_EQ(litPixels(), 0);
}

TEST_F(ParticleSystem, ParticleSlowsGrowsFadesAndDies) {
  start({{"burst", 1}, {"life", 2}, {"angle", 0}, {"speed", 400}, {"drag", 2}, {"endSize", 30}, {"fadeOut", 1}},
        "<key>colors</key><array><string>#ff8000</string></array>");
  rig.advance(1);
  // Drag 2 cuts the flight to 400 / 2 * (1 - e^-2) = 173 points, hence x = 273. At half its life
  // the square is 20 points wide and half faded.
  EXPECT_THAT(seenAt(273, 100), LooksLike(Pixel{128, 64, 0}));
  EXPECT_EQ(litPixels(), 20 * 20);
  rig.advance(1.1);
  EXPECT_EQ(litPixels(), 0);
}

TEST_F(ParticleSystem, StreamKeepsItsRateStopsAndRestarts) {
  Particles& stream = start({{"rate", 5}, {"life", 2}, {"angle", 0}, {"speed", 100}});
  rig.advance(1.1);
  // Births fall at 0.2, 0.4 and so on up to 1.0 s: five squares, 20 points apart and 10 wide.
  EXPECT_EQ(litPixels(), 5 * 100);
  stream.stop();
  rig.advance(0.5);
  EXPECT_EQ(litPixels(), 5 * 100);

  stream.restart();
  stream.setPicture("red.png");
  rig.advance(0.3);
  // The old squares are gone, and the first new one, born at 0.2 s, has flown for 0.1 s.
  EXPECT_EQ(litPixels(), 100);
  EXPECT_EQ(seenAt(110, 100), kRed);
}

TEST_F(ParticleSystem, EmittingLeavesTheGamesChanceAlone) {
  start({{"rate", 100}, {"speedSpread", 100}});
  // A copy, which gives the same next number as the game's generator unless emitting has drawn
  // from that one.
  Random before = chance();
  rig.advance(1);
  EXPECT_EQ(chance().below(1'000'000), before.below(1'000'000));
}

TEST_F(ParticleSystem, BadFilesAreLoggedAndShowNothing) {
  const std::map<std::string, std::string> files{
      {"garbage.plist", "\x01\x02 <<<"},
      {"short.plist", plist(entry("burst", "5")).substr(0, 70)},
      {"bare.plist", "<plist><dict/></plist>"},
      {"flood.plist", plist(entry("rate", "1e30"))},
      {"nan.plist", plist(entry("life", "nan"))},
      {"words.plist", plist(entry("burst", "many"))},
      {"colour.plist", plist("<key>colors</key><array><string>red</string></array>")},
      {"missing.plist", ""},
  };
  for (const auto& [file, text] : files) {
    if (!text.empty()) writeText(file, text);
    rig.events.clear();
    auto& system = scene().add<Particles>(file);
    // Neither a new picture nor a restart may bring a system to life whose file was refused.
    system.setPicture("red.png");
    system.restart();
    rig.advance(0.1);
    EXPECT_EQ(litPixels(), 0) << file;
    EXPECT_THAT(rig.badAssets(), testing::ElementsAre(testing::HasSubstr(file)));
  }
}

}  // namespace
}  // namespace engine::test
