#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class DecoderPool;
class Texture;

/// The pictures of the asset folder, by name.
class PictureCache {
 public:
  /// With `prefetch` a picture is decoded in the background once it is named; without, when it is first drawn.
  PictureCache(std::filesystem::path folder, bool prefetch);
  ~PictureCache();

  /// Never null: a picture that cannot be read is logged, and has no size and no pixels.
  std::shared_ptr<Texture> get(std::string_view file);
  /// Hands one frame's share of what has been decoded to OpenGL, so that no later frame has to do it all.
  void uploadSome();
  /// Drops the pictures that no node holds.
  void purge();

 private:
  std::shared_ptr<Texture> open(const std::string& file);

  std::filesystem::path assetFolder;
  std::unique_ptr<DecoderPool> decoders;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

}  // namespace engine
