/*
 * Passes lines to the current sink, or to standard error if there is none, and remembers which
 * assets have been reported. One mutex guards both, and is held while the sink runs, so lines from
 * different threads come one at a time.
 */
#include "engine/log.h"

#include <iostream>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

// Recursive because logBadAsset calls logLine with the lock held; a sink may log in its turn, too.
std::recursive_mutex mutex;
std::function<void(std::string_view)> currentSink;
std::set<std::string> badAssets;

}  // namespace

void logLine(std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (currentSink) {
    currentSink(line);
  } else {
    std::cerr << line << '\n';
  }
}

void logDebug(std::string_view line) {
  const std::scoped_lock lock(mutex);
  if (currentSink) currentSink(line);
}

void logBadAsset(std::string_view name, std::string_view why) {
  const std::scoped_lock lock(mutex);
  if (badAssets.emplace(name).second) logLine(std::string(kBadAssetPrefix).append(name).append(": ").append(why));
}

void redirectLog(std::function<void(std::string_view)> sink) {
  const std::scoped_lock lock(mutex);
  currentSink = std::move(sink);
  badAssets.clear();
}

}  // namespace engine
