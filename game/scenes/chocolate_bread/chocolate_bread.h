#pragma once

#include "game/scenes/steps/task_step_scene.h"

namespace whisk {

/// Zucchini, sugar, two eggs, vanilla and oil are stirred together.
class Chocolate_Bread_L1 : public TaskStepScene {
 public:
  Chocolate_Bread_L1() : TaskStepScene({.place = 1, .interstitial = true}) {}

 private:
  void addSprites() override;
};

/// Eight dry ingredients turn that mixture into a chocolate batter.
class Chocolate_Bread_L2 : public TaskStepScene {
 public:
  Chocolate_Bread_L2() : TaskStepScene({.place = 2}) {}

 private:
  void addSprites() override;
};

/// The tin, which is visited twice: before the oven the batter is poured in, and after it the loaf is sliced.
class Chocolate_Bread_L3 : public TaskStepScene {
 public:
  Chocolate_Bread_L3() : TaskStepScene({.place = isCutScreen ? 5 : 3, .banner = !isCutScreen}) {}

 private:
  void addSprites() override;
  void addPouring(Sprite& tray);
  void addSlicing(Sprite& tray);
};

}  // namespace whisk
