#pragma once

#include "game/scenes/steps/task_step_scene.h"

namespace whisk {

/// Buttermilk, butter, egg and vanilla are stirred together.
class Pan_Cake_L1 : public TaskStepScene {
 public:
  Pan_Cake_L1() : TaskStepScene({.place = 1, .interstitial = true}) {}

 private:
  void addSprites() override;
};

/// The dry ingredients and that mixture become the batter.
class Pan_Cake_L2 : public TaskStepScene {
 public:
  Pan_Cake_L2() : TaskStepScene({.place = 2}) {}

 private:
  void addSprites() override;
};

/// The batter is spooned into a mould and topped with blueberries and chocolate chips.
class Pan_Cake_L3 : public TaskStepScene {
 public:
  Pan_Cake_L3() : TaskStepScene({.place = 3}) {}

 private:
  void addSprites() override;
};

}  // namespace whisk
