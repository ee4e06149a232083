#pragma once

#include "game/common/state.h"

namespace whisk {

/// Opens the scene that follows a step of a dish. A step that the dish does not have opens nothing.
void openSceneAfter(Dish dish, int step);

}  // namespace whisk
