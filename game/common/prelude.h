#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace whisk {

// The game speaks the engine's language on every line.
using namespace engine;

/// A name with its "%d" replaced by a number.
inline std::string numbered(std::string pattern, int number) {
  return pattern.replace(pattern.find("%d"), 2, std::to_string(number));
}

}  // namespace whisk
