#pragma once

#include <map>
#include <memory>

#include "game/common/prelude.h"

namespace whisk {

/// Every screen of the game, under the name of its class.
enum class Screen {
  Splash,
  LevelSelect,
  LastScreen,
  Oven_Common,
  Tap_To_Eat,
  Pan_Cake_L1,
  Pan_Cake_L2,
  Pan_Cake_L3,
  Chocolate_Bread_L1,
  Chocolate_Bread_L2,
  Chocolate_Bread_L3,
  PitaPizzaScree1,
  PitaPizzaScree2,
  PitaPizzaScree3,
  PitaPizzaScree4,
  PitaPizzaScree6,
  PitaPizzaScree7,
  Cinnamon_Rolls_L1,
  Cinnamon_Rolls_L2,
  Cinnamon_Rolls_L3,
  Cinnamon_Rolls_L4,
  Cinnamon_Rolls_L5,
  Cinnamon_Rolls_L6,
  FarittataScreen1,
  PotatoAndOnionScreen2,
  SourcreamdonutScreen1,
  SourcreamdonutScreen2,
  SourcreamdonutScreen3,
  SourcreamdonutScreen4,
  PastaScreen1,
  PastaScreen2,
  PastaScreen3,
};

struct ScreenFactory {
  std::string name;
  std::function<std::unique_ptr<Scene>()> createScene;
};

/// How each screen is made. Start-up fills it, so that the navigation knows no screen's class.
inline std::map<Screen, ScreenFactory> screenFactories;

/// A scene whose only child is a fresh layer of a class, set up. A class whose set-up calls virtual functions does
/// that part in `setUp()`; any other does it all in its constructor.
template <class ScreenLayer>
std::unique_ptr<Scene> createScene() {
  auto scene = std::make_unique<Scene>();
  [[maybe_unused]] auto& layer = scene->add<ScreenLayer>();
  if constexpr (requires { layer.setUp(); }) layer.setUp();
  return scene;
}

}  // namespace whisk
