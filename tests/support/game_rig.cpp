/*
 * Runs the whole game on the engine rig, first putting the game's global variables back so that
 * one test's leftovers do not reach the next. Launching and opening a screen both end with a
 * director update of zero seconds, which brings the new scene on stage while the rig's clock
 * stands still.
 */
#include "tests/support/game_rig.h"

#include "game/app/game_application.h"

namespace whisk::test {
namespace {

/// Returns a function that gives the variables their present values again.
template <class... Values>
auto remember(Values&... variables) {
  // Captures references to the variables but a copy of their values, so the function can be called
  // repeatedly.
  return [&variables..., saved = std::tuple(variables...)] { std::tie(variables...) = saved; };
}

const auto restoreLoadValues =
    remember(scaleX1, scaleY1, minscale1, LevelNumber, ChoiseLevel, SubView, OvenCount, isCutScreen, setting,
             indexScene, isDishPictureStale, RingIndex, AlertIndexEx, AlertIndex, isAdActive, deviceOrientation,
             bannerAdLocation, AdManage, ShowAddWork, BannerNo, BannerSec);

}  // namespace

GameRig::GameRig(RigOptions options, Launch when) : Rig(std::move(options)), application(createApplication()) {
  events.clear();  // The last words of an earlier rig's application.
  restoreLoadValues();
  isAvail = false;
  IsBannerShow = false;
  if (when == Launch::Now) launch();
}

void GameRig::launch() {
  application.launched();
  director().update(0);
}

void GameRig::open(Screen screen, Dish dish) {
  LevelNumber = ChoiseLevel = dish;
  indexScene = screen == Screen::Splash ? 0 : 1;
  director().replaceScene(screenFactories.at(screen).createScene());
  director().update(0);
}

}  // namespace whisk::test
