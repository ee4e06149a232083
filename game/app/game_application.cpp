/*
 * Ties the game to the application's life cycle. `createApplication` fills the screen table before
 * the engine can launch anything, and `launched` prepares settings, sound and board before it
 * opens the first screen. Going to the background stops frames and sound; coming back restores
 * them according to the stored flags.
 */
#include "game/app/game_application.h"

#include "game/app/screen_table.h"
#include "game/common/board.h"
#include "game/common/stored.h"
#include "game/navigation/screen_manager.h"

namespace whisk {
namespace {

// An absent flag reads as false, so without this a new player would start with the music off. The
// marker is written last: a start that is cut short before it repeats the defaults.
void writeFirstRunDefaults() {
  if (settings().flag(keys::kDefaultsWritten)) return;
  settings().setFlag(keys::kMusicOn, true);
  settings().setFlag(keys::kEffectsLoud, true);
  settings().setFlag(keys::kDefaultsWritten, true);
}

}  // namespace

GameApplication::~GameApplication() {
  if (!runtimeExists()) return;  // The sound has ended with it.
  audio().stopEffects();
  audio().pauseMusic();
}

ContextAttributes GameApplication::contextAttributes() const {
  return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8, .samples = 0};
}

bool GameApplication::launched() {
  director().frameInterval = 1.0 / 60;

  const Size screen = director().visibleSize;
  // A square screen counts as portrait.
  const bool landscape = screen.width > screen.height;
  deviceOrientation = landscape ? Orientation::Landscape : Orientation::Portrait;
  logLine(landscape ? "Landscape" : "Portrait");

  writeFirstRunDefaults();
  // Started even when it is switched off, so that the sound button has something to resume.
  audio().loopMusic("bg.mp3");
  if (!settings().flag(keys::kMusicOn)) audio().pauseMusic();

  bannerAdLocation = BannerLocation::Bottom;
  // Must come before the first screen, whose layout depends on these scale factors.
  fitBoardTo(screen);
  isAdActive = true;
  ScreenManager::onSplash();
  return true;
}

void GameApplication::enteredBackground() {
  director().framesRunning = false;
  audio().pauseMusic();
  audio().pauseEffects();
}

void GameApplication::enteringForeground() {
  director().framesRunning = true;
  if (settings().flag(keys::kMusicOn)) {
    audio().resumeMusic();
  } else {
    audio().pauseMusic();
  }
  // Switched off, the effects drop to a hundredth of full volume, not to zero.
  audio().setEffectsVolume(settings().flag(keys::kEffectsLoud) ? 1.0f : 0.01f);
}

Application& createApplication() {
  static std::unique_ptr<GameApplication> application;
  logDebug("main: creating the application");
  // The new application is built before the old one is destroyed, and references to the old one
  // end here.
  application = std::make_unique<GameApplication>();
  screenFactories = screenTable();
  return *application;
}

}  // namespace whisk
