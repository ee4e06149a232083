#pragma once

#include "game/scenes/steps/stove_scene.h"

/// The pita pizza. Its fifth and eighth scenes are visits to the oven.
namespace whisk {

/// Flour, oil and water are stirred into dough.
class PitaPizzaScree1 : public ChainStepScene {
 public:
  PitaPizzaScree1() : ChainStepScene({.place = 1, .interstitial = true}) {}

 private:
  void addSprites() override;
};

/// The dough is patted into two balls.
class PitaPizzaScree2 : public ChainStepScene {
 public:
  PitaPizzaScree2() : ChainStepScene({.place = 2, .anchorLine = 400}, Form::Reduced) {}

 private:
  void addSprites() override;
};

/// The flat bread is baked in a pan and flipped.
class PitaPizzaScree3 : public StoveScene {
 public:
  PitaPizzaScree3() : StoveScene({.place = 3, .interstitial = true}, Form::Reduced) {}

 private:
  void addSprites() override;
};

/// Vegetables are spread on a tray, oiled and seasoned for the oven.
class PitaPizzaScree4 : public ChainStepScene {
 public:
  PitaPizzaScree4() : ChainStepScene({.place = 4}) {}

 private:
  void addSprites() override;
};

/// Tomato and the baked vegetables are cooked into a sauce.
class PitaPizzaScree6 : public StoveScene {
 public:
  PitaPizzaScree6() : StoveScene({.place = 6, .interstitial = true}) {}

 private:
  void addSprites() override;
};

/// Sauce, vegetables and cheese go on the bread.
class PitaPizzaScree7 : public ChainStepScene {
 public:
  PitaPizzaScree7() : ChainStepScene({.place = 7, .interstitial = true}) {}

 private:
  void addSprites() override;
};

}  // namespace whisk
