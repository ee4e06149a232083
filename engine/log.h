#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Writes one plain line to the log. Any thread may call it.
void logLine(std::string_view line);

/// A line for developers. It reaches a redirected log, but not the player's terminal.
void logDebug(std::string_view line);

/// Logs that an asset is missing or damaged, once for each name.
void logBadAsset(std::string_view name, std::string_view why);
inline constexpr std::string_view kBadAssetPrefix = "Cannot load ";

/// Sends the log somewhere other than standard error; an empty function sends it back. Starts the log afresh.
void redirectLog(std::function<void(std::string_view)> sink);

}  // namespace engine
