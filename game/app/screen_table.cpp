/*
 * Builds the map from each screen's enumerator to its name and the function that creates its
 * scene. `createApplication` stores the result in `screenFactories`. The `SCREEN` macro derives
 * all three parts from one word, so an enumerator and its class must be spelled alike:
 * `SCREEN(Splash)` becomes `{Screen::Splash, {"Splash", &createScene<Splash>}}`.
 */
#include "game/app/screen_table.h"

#include "game/menus/last_screen.h"
#include "game/menus/level_select.h"
#include "game/menus/splash.h"
#include "game/scenes/chocolate_bread/chocolate_bread.h"
#include "game/scenes/cinnamon_rolls/cinnamon_rolls.h"
#include "game/scenes/frittata/frittata.h"
#include "game/scenes/pancake/pancake.h"
#include "game/scenes/pasta/pasta.h"
#include "game/scenes/pita_pizza/pita_pizza.h"
#include "game/scenes/shared/oven_common.h"
#include "game/scenes/shared/tap_to_eat.h"
#include "game/scenes/sour_cream_donut/sour_cream_donut.h"

namespace whisk {

// clang-format off
#define SCREEN(Class) {Screen::Class, {#Class, &createScene<Class>}}

// A new screen needs its enumerator, a class of the same name, that class's header above and a
// line here. The order of the lines is only for the reader, since the map sorts by key; of two
// lines with the same key, the first would stay.
std::map<Screen, ScreenFactory> screenTable() {
  return {
      // Menus
      SCREEN(Splash),
      SCREEN(LevelSelect),
      SCREEN(LastScreen),

      // Shared by the dishes
      SCREEN(Oven_Common),
      SCREEN(Tap_To_Eat),

      // Pancakes
      SCREEN(Pan_Cake_L1),
      SCREEN(Pan_Cake_L2),
      SCREEN(Pan_Cake_L3),

      // Chocolate bread
      SCREEN(Chocolate_Bread_L1),
      SCREEN(Chocolate_Bread_L2),
      SCREEN(Chocolate_Bread_L3),

      // Pita pizza
      SCREEN(PitaPizzaScree1),
      SCREEN(PitaPizzaScree2),
      SCREEN(PitaPizzaScree3),
      SCREEN(PitaPizzaScree4),
      SCREEN(PitaPizzaScree6),
      SCREEN(PitaPizzaScree7),

      // Cinnamon rolls
      SCREEN(Cinnamon_Rolls_L1),
      SCREEN(Cinnamon_Rolls_L2),
      SCREEN(Cinnamon_Rolls_L3),
      SCREEN(Cinnamon_Rolls_L4),
      SCREEN(Cinnamon_Rolls_L5),
      SCREEN(Cinnamon_Rolls_L6),

      // Frittata
      SCREEN(FarittataScreen1),
      SCREEN(PotatoAndOnionScreen2),

      // Sour cream donuts
      SCREEN(SourcreamdonutScreen1),
      SCREEN(SourcreamdonutScreen2),
      SCREEN(SourcreamdonutScreen3),
      SCREEN(SourcreamdonutScreen4),

      // Pasta
      SCREEN(PastaScreen1),
      SCREEN(PastaScreen2),
      SCREEN(PastaScreen3),
  };
  // clang-format on
}

}  // namespace whisk
