#pragma once

#include "game/scenes/steps/frying_scene.h"
#include "game/scenes/steps/task_step_scene.h"

namespace whisk {

/// Four eggs are cracked, seasoned and beaten.
class FarittataScreen1 : public TaskStepScene {
 public:
  FarittataScreen1() : TaskStepScene({.place = 1}) {}

 private:
  void addSprites() override;
};

/// Onion and potato are fried; the beaten egg sets over them and is topped with cheese.
class PotatoAndOnionScreen2 : public FryingScene {
 public:
  PotatoAndOnionScreen2() : FryingScene({.place = 2, .interstitial = true}) {}

 private:
  void addSprites() override;
};

}  // namespace whisk
