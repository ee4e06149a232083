#pragma once

#include <filesystem>

#include "engine/application.h"
#include "engine/platform/window.h"

namespace engine {

struct LaunchOptions {
  WindowOptions window;
  std::filesystem::path assetFolder;
  std::filesystem::path writableFolder;
};

/// Opens the window and the sound device, and runs the game until it ends or its window is closed. Throws
/// `std::runtime_error`, with a line for the player, if it cannot start.
void runGame(Application& application, const LaunchOptions& options);

/// The folder that holds the running program.
std::filesystem::path programFolder();

}  // namespace engine
