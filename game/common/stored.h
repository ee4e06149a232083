#pragma once

#include "game/common/prelude.h"

/// What the game keeps from run to run.
namespace whisk {

/// The keys of the settings store.
namespace keys {
inline constexpr const char* kDefaultsWritten = "isFirstTime";
inline constexpr const char* kMusicOn = "isSound";
inline constexpr const char* kEffectsLoud = "isEffectVolume";
// The game only reads these two; they belong to whoever puts a poster in the writable folder.
inline constexpr const char* kLastPoster = "lastPosterWas";
inline std::string posterCached(int number) { return numbered("isWebPosterLoadedInCache%d", number); }
}  // namespace keys

inline std::filesystem::path posterFile(int number) { return writableFolder() / numbered("webPoster%d.png", number); }

}  // namespace whisk
