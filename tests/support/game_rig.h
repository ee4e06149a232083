#pragma once

#include "game/common/board.h"
#include "game/navigation/screens.h"
#include "tests/support/rig.h"

namespace whisk::test {

using engine::test::RigOptions;

enum class Launch { Now, Later };

/// The whole game on the rig, as if its library had just been loaded.
class GameRig : public engine::test::Rig {
 public:
  /// With `Launch::Later`, settings and `screenFactories` can be changed before `launch()`.
  explicit GameRig(RigOptions options = {}, Launch when = Launch::Now);

  /// Starts the game. The title screen is then on stage.
  void launch();
  /// Puts a screen on stage at once, without a fade, as part of a dish.
  void open(Screen screen, Dish dish = Dish::Pancakes);

  Application& application;
};

}  // namespace whisk::test
