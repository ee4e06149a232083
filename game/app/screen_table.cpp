#include "game/app/screen_table.h"

#include "game/menus/last_screen.h"
#include "game/menus/level_select.h"
#include "game/menus/splash.h"
#include "game/scenes/shared/tap_to_eat.h"

namespace whisk {

#define SCREEN(Class)                                \
  {                                                  \
    Screen::Class, { #Class, &createScene < Class> } \
  }

std::map<Screen, ScreenFactory> screenTable() {
  // clang-format off
  return {
      // Menus
      SCREEN(Splash),
      SCREEN(LevelSelect),
      SCREEN(LastScreen),

      // Shared by the dishes
      SCREEN(Tap_To_Eat),

      // Pancakes
  };
  // clang-format on
}

}  // namespace whisk
