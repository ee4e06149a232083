#pragma once

#include <filesystem>

namespace engine {

/// The pictures of the asset folder, by name.
class PictureCache {
 public:
  PictureCache(std::filesystem::path folder, bool prefetch);
  ~PictureCache();

  /// Drops the pictures that no node holds.
  void purge();
};

}  // namespace engine
