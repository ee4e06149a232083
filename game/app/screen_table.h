#pragma once

#include "game/navigation/screens.h"

namespace whisk {

/// The class behind every screen.
std::map<Screen, ScreenFactory> screenTable();

}  // namespace whisk
