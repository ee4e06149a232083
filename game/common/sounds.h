#pragma once

#include "game/common/prelude.h"

namespace whisk {

/// The click of every pick and button.
void TapSound();

/// Speaks one of the fifteen praises.
void Apprication();

/// Loops an effect until it is stopped, or until the node that it belongs to is gone.
SoundId loopSound(Node& owner, std::string_view file);

/// An action that plays an effect once.
Action playSound(std::string file);

}  // namespace whisk
