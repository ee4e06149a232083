/*
 * Looks up a screen's factory, builds its scene and hands that to the director with a fade or a
 * cut. Shared state such as `indexScene` and `LevelNumber` is set before `stage`, because the new
 * screen is built inside that call and may read it.
 */
#include "game/navigation/screen_manager.h"

#include "game/common/state.h"

namespace whisk::ScreenManager {
namespace {

constexpr float kFade = 0.5f;
constexpr float kFadeToTitle = 0.25f;
constexpr float kCut = 0;

void stage(Screen screen, float fadeSeconds) {
  const auto factory = screenFactories.find(screen);
  if (factory == screenFactories.end()) return logLine(numbered("Screen %d has no factory", static_cast<int>(screen)));
  director().replaceScene(factory->second.createScene(), fadeSeconds);
}

}  // namespace

void open(Screen screen) {
  indexScene = 1;
  purgePictures();
  stage(screen, kFade);
}

void openDirectly(Screen screen) { stage(screen, kFade); }

void onSplash() {
  indexScene = 0;
  purgePictures();
  // With no scene running there is nothing to fade from, so the title is cut to.
  stage(Screen::Splash, director().runningScene() ? kFadeToTitle : kCut);
}

void onLevelSelect() {
  LevelNumber = Dish::None;
  open(Screen::LevelSelect);
}

void onPhoto() {
  purgePictures();
  stage(Screen::LastScreen, kCut);
  purgePictures();
}

}  // namespace whisk::ScreenManager
