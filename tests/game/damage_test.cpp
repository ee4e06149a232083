/*
 * Runs the game on damaged copies of its assets and settings. launch() copies the assets with one
 * kind of damage and starts the game on them; a test then visits the screens or plays a dish,
 * plays the sounds, and looks for the expected names in the log. The settings test damages the
 * saved file between two runs instead.
 */
#include "tests/support/damage.h"

#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/platform/frame_loop.h"
#include "tests/autoplay/player.h"
#include "tests/support/environment.h"

namespace whisk::test {
namespace {

using namespace engine::test;
using namespace testing;

/// The game with every one of its assets damaged, drawn and decoded as it is in a window.
class DamagedAssets : public Test {
 protected:
  GameRig& launch(Damage damage) {
    copyDamaged(programFolder() / "assets", assets.path, damage);
    game.emplace(RigOptions{.screen = {480, 270}, .assetFolder = assets.path, .prefetch = true});
    game->frameTime = 1.0 / 15;
    // Draws one frame in eight, about twice a second of game time, which decodes the pictures
    // without paying for every frame.
    game->afterFrame = [frame = 0]() mutable {
      if (frame++ % 8 == 0) runtime().draw();
    };
    return *game;
  }

  void visitEveryScreen() {
    for (const auto& [screen, factory] : screenFactories) {
      game->open(screen);
      game->advance(2);
      // A tap and the key, so that input also reaches a screen whose pictures are damaged.
      game->tap(board(722, 562));
      game->pressKey();
      game->advance(1);
    }
  }

  /// The rig has no mixer of its own.
  void playEverySound() {
    // Must be set before the mixer opens, so that no sound device is needed.
    const Variable driver("SDL_AUDIODRIVER", "dummy");
    const auto mixer = openAudio(assets.path);
    mixer->loopMusic("bg.mp3");
    for (const std::string& name : namesIn(assets.path)) {
      if (name.ends_with(".mp3")) mixer->play(name);
    }
  }

  void expectLogged(std::initializer_list<const char*> files) const {
    const auto lines = game->badAssets();
    // Asks for these files and allows others in the log.
    for (const char* file : files) EXPECT_THAT(lines, Contains(StartsWith(std::string(kBadAssetPrefix) + file)));
  }

  ScratchFolder assets;
  // Empty until launch() has filled the folder. It stands after assets, so the game ends before
  // its folder is removed.
  std::optional<GameRig> game;
};

TEST_F(DamagedAssets, CutShortTheyAreLoggedAndEveryScreenOpens) {
  launch(Damage::CutShort);
  visitEveryScreen();
  playEverySound();
  expectLogged({"bg.png", "pourFlour.plist", "clock_animation.atlas", "bg.mp3", "playSound.mp3"});
}

TEST_F(DamagedAssets, GuttedTheyAreLoggedAndADishCanStillBeFinished) {
  // The dish has to be played to its end, which reaches the frying oil's particles.
  Player(launch(Damage::Gutted)).playDish(Dish::Frittata);
  playEverySound();
  expectLogged({"bg.png", "fry_oil.plist", "clock_animation.atlas", "bg.mp3", "playSound.mp3"});
}

TEST_F(DamagedAssets, SpeckledTheyHarmNoScreen) {
  launch(Damage::Speckled);
  visitEveryScreen();
  playEverySound();
  expectLogged({"bg.png"});
}

TEST(DamagedSettings, AreSetAsideAndTheGameStartsAsOnItsFirstRun) {
  const ScratchFolder saves;
  const auto file = saves.path / "settings.json";
  Random dice(1);
  for (const Damage damage : {Damage::CutShort, Damage::Gutted}) {
    // The temporary rig is gone at the end of the statement, and its first run has left the
    // default settings on disk.
    GameRig({.writableFolder = saves.path}).step();
    const std::string sound = contentsOf(file);
    std::ofstream(file) << damaged(sound, damage, dice);

    const GameRig rig({.writableFolder = saves.path});
    EXPECT_TRUE(rig.musicPlaying);
    // The defaults are written again, equal to the text before the damage.
    EXPECT_EQ(contentsOf(file), sound);
    // remove() is true only if the file was there; it also clears the way for the next round.
    EXPECT_TRUE(remove(saves.path / "settings.json.damaged"));
  }
}

}  // namespace
}  // namespace whisk::test
