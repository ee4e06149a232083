/*
 * Calls the shaping parts in order, since later ones use nodes made earlier.
 */
#include "game/scenes/cinnamon_rolls/cinnamon_rolls.h"

namespace whisk {

void Cinnamon_Rolls_L4::addSprites() {
  addFlourIntro();
  addRollingOut();
  addButtering();
  addCinnamon();
  addRollingUp();
  addCutting();
  addCarrying();
  addRising();
  addBrushing();
}

}  // namespace whisk
