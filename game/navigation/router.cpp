/*
 * Finds the scene that comes after a finished step by looking up the dish and step in one table,
 * then opens it the way the row says. A visit to the oven counts as a step of its own, so one
 * screen can appear twice for a dish.
 */
#include "game/navigation/router.h"

#include "game/navigation/screen_manager.h"

namespace whisk {
namespace {

using enum Dish;
using enum Screen;
using ScreenManager::openDirectly;

// A row that names no `open` gets `ScreenManager::open`, which also frees pictures and sets
// `indexScene` to 1. Rows with `openDirectly` do neither.
struct Route {
  Dish dish;
  int step;
  Screen next;
  void (*open)(Screen) = ScreenManager::open;
};

constexpr Route kRoutes[] = {
    {Pancakes, 1, Pan_Cake_L2},
    {Pancakes, 2, Pan_Cake_L3},
    {Pancakes, 3, Oven_Common},
    {Pancakes, 4, Tap_To_Eat},

    {ChocolateBread, 1, Chocolate_Bread_L2},
    {ChocolateBread, 2, Chocolate_Bread_L3},
    {ChocolateBread, 3, Oven_Common},
    {ChocolateBread, 4, Chocolate_Bread_L3},
    {ChocolateBread, 5, Tap_To_Eat},

    {PitaPizza, 1, PitaPizzaScree2, openDirectly},
    {PitaPizza, 2, PitaPizzaScree3, openDirectly},
    {PitaPizza, 3, PitaPizzaScree4, openDirectly},
    {PitaPizza, 4, Oven_Common},
    {PitaPizza, 5, PitaPizzaScree6, openDirectly},
    {PitaPizza, 6, PitaPizzaScree7, openDirectly},
    {PitaPizza, 7, Oven_Common},
    {PitaPizza, 8, Tap_To_Eat},

    {CinnamonRolls, 1, Cinnamon_Rolls_L2},
    {CinnamonRolls, 2, Cinnamon_Rolls_L3},
    {CinnamonRolls, 3, Cinnamon_Rolls_L4},
    {CinnamonRolls, 4, Oven_Common},
    {CinnamonRolls, 5, Cinnamon_Rolls_L5},
    {CinnamonRolls, 6, Cinnamon_Rolls_L6},
    {CinnamonRolls, 7, Tap_To_Eat},

    {Frittata, 1, PotatoAndOnionScreen2, openDirectly},
    {Frittata, 2, Oven_Common},
    {Frittata, 3, Tap_To_Eat},

    {SourCreamDonuts, 1, SourcreamdonutScreen2, openDirectly},
    {SourCreamDonuts, 2, SourcreamdonutScreen3, openDirectly},
    {SourCreamDonuts, 3, SourcreamdonutScreen4, openDirectly},
    {SourCreamDonuts, 4, Tap_To_Eat},

    {Pasta, 1, PastaScreen2, openDirectly},
    {Pasta, 2, PastaScreen3, openDirectly},
    {Pasta, 3, Tap_To_Eat},
};

}  // namespace

void openSceneAfter(Dish dish, int step) {
  for (const Route& route : kRoutes) {
    // The first match ends the search, so each pair of dish and step should have one row. For
    // example, ChocolateBread opens Chocolate_Bread_L3 after step 2 and, with the oven between,
    // again after step 4.
    if (route.dish == dish && route.step == step) return route.open(route.next);
  }
}

}  // namespace whisk
