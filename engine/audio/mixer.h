#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/audio.h"

namespace engine {

/// Plays the sounds of a folder on the default device. Where there is no device, it logs that and plays nothing.
/// There is one at a time.
std::unique_ptr<Audio> openAudio(const std::filesystem::path& assetFolder);

}  // namespace engine
