#pragma once

#include "game/scenes/steps/stove_scene.h"

namespace whisk {

/// Nine ingredients are stirred into a dough.
class SourcreamdonutScreen1 : public ChainStepScene {
 public:
  SourcreamdonutScreen1() : ChainStepScene({.place = 1, .interstitial = true}) {}

 private:
  void addSprites() override;
};

/// The dough is rolled out on a floured table, and four donuts are cut from it.
class SourcreamdonutScreen2 : public ChainStepScene {
 public:
  SourcreamdonutScreen2() : ChainStepScene({.place = 2, .anchorLine = 518}, Form::Reduced) {}

 private:
  void addSprites() override;
};

/// Two donuts are fried in oil and lifted out again.
class SourcreamdonutScreen3 : public StoveScene {
 public:
  SourcreamdonutScreen3() : StoveScene({.place = 3, .interstitial = true}) {}

 private:
  void addSprites() override;
};

/// A glaze is stirred, and the donuts are dipped into it.
class SourcreamdonutScreen4 : public ChainStepScene {
 public:
  SourcreamdonutScreen4() : ChainStepScene({.place = 4, .interstitial = true, .hintZ = 25}) {}

 private:
  void addSprites() override;
};

}  // namespace whisk
