#pragma once

#include "game/scenes/steps/task_step_scene.h"

namespace whisk {

/// The oven scene, in which five of the dishes are baked (the pita pizza twice).
class Oven_Common : public TaskStepScene {
 public:
  Oven_Common();

 private:
  void addSprites() override;
  void addOven();
  void addSteps();

  void setDoor(bool open);
  void slideDishIn();
  void setPower(bool on);
  void bake();
  void takeDishOut();

  /// What the names of the dish's two pictures begin with.
  std::string dishPictures;
  Sprite* oven = nullptr;
  Sprite* ovenDish = nullptr;
  Sprite* bakedOverlay = nullptr;
  Sprite* doorGlow = nullptr;
  Sprite* ovenDoor = nullptr;
  Sprite* powerButton = nullptr;
  Sprite* timerKnob = nullptr;
  Sprite* startButton = nullptr;
  Tool* tableDish = nullptr;
};

}  // namespace whisk
