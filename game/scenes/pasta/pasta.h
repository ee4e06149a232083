#pragma once

#include "game/scenes/steps/frying_scene.h"

namespace whisk {

/// The pasta is boiled in water with salt and oil.
class PastaScreen1 : public StoveScene {
 public:
  PastaScreen1() : StoveScene({.place = 1, .interstitial = true}) {}

 private:
  void addSprites() override;
};

/// The pan is emptied into a sifter, and the water drains away.
class PastaScreen2 : public ChainStepScene {
 public:
  PastaScreen2() : ChainStepScene({.place = 2}) {}

 private:
  void addSprites() override;
};

/// Vegetables and spices become a sauce, in which the pasta is tossed and cooked.
class PastaScreen3 : public FryingScene {
 public:
  PastaScreen3() : FryingScene({.place = 3}) {}

 private:
  void addSprites() override;
};

}  // namespace whisk
