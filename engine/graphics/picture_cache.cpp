#include "engine/graphics/picture_cache.h"

#include <malloc.h>

#include "engine/graphics/texture.h"
#include "engine/log.h"

namespace engine {
namespace {

/// A frame stops uploading once it has passed this many pixels.
constexpr float kPixelsPerFrame = 1'500'000;

/// Left to itself, the GNU allocator learns to keep picture-sized blocks for each decoding thread, and never gives
/// them back: that is more memory than a whole scene needs.
void returnLargeBlocksToSystem() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

PictureCache::PictureCache(std::filesystem::path folder, bool prefetch)
    : assetFolder(std::move(folder)), decoders(prefetch ? std::make_unique<DecoderPool>() : nullptr) {
  returnLargeBlocksToSystem();
}

PictureCache::~PictureCache() = default;

std::shared_ptr<Texture> PictureCache::get(std::string_view file) {
  if (const auto found = textures.find(file); found != textures.end()) return found->second;
  const std::string name(file);
  return textures[name] = open(name);
}

std::shared_ptr<Texture> PictureCache::open(const std::string& file) {
  try {
    const Size pixels = measurePicture(assetFolder / file);
    const auto decoding = std::make_shared<Decoding>(assetFolder / file);
    if (decoders) decoders->add(decoding);
    return std::make_shared<Texture>(file, pixels, decoding);
  } catch (const std::runtime_error& failure) {
    logBadAsset(file, failure.what());
    return std::make_shared<Texture>();
  }
}

void PictureCache::uploadSome() {
  float uploaded = 0;
  for (const auto& [name, texture] : textures) {
    if (texture->readyToLoad() && texture->load()) uploaded += area(whole(texture->pixels()));
    if (uploaded >= kPixelsPerFrame) return;
  }
}

void PictureCache::purge() {
  std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
