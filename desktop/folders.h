#pragma once

#include <filesystem>

/// The user's folders, by the freedesktop.org conventions. They need not exist yet.
namespace whisk::desktop {

/// The game's own folder among the user's data.
std::filesystem::path dataFolder();
std::filesystem::path picturesFolder();

}  // namespace whisk::desktop
