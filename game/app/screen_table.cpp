#include "game/app/screen_table.h"

namespace whisk {

#define SCREEN(Class)                                \
  {                                                  \
    Screen::Class, { #Class, &createScene < Class> } \
  }

std::map<Screen, ScreenFactory> screenTable() {
  // clang-format off
  return {
      // Menus

      // Shared by the dishes

      // Pancakes
  };
  // clang-format on
}

}  // namespace whisk
