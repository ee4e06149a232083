/*
 * Shows a texture that comes from the picture cache by file name or is handed over directly, and
 * helps to load pictures ahead or page through them. showsPictureFile tells whether the texture is
 * the one that pictureFile names. draw stretches the texture over size, which setPicture changes
 * and setTexture leaves alone.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/picture_cache.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

Sprite::Sprite(std::string_view file) { setPicture(file); }

void Sprite::setPicture(std::string_view file) {
  // After setTexture the old name is still in pictureFile, so the name alone cannot tell that the
  // picture has to be fetched again.
  if (!showsPictureFile || file != pictureFile) {
    texture = runtime().pictures->get(file);
    pictureFile = file;
    showsPictureFile = true;
  }
  // Done even for the same file, which undoes a size set from outside.
  size = texture->size;
}

void Sprite::setTexture(std::shared_ptr<Texture> replacement) {
  texture = std::move(replacement);
  showsPictureFile = false;
}

void Sprite::draw(Renderer& renderer, const Transform& toScreen) const {
  if (texture) renderer.add({.texture = texture.get(), .place = toScreen * onto(whole(size)), .blend = blend});
}

void preload(Node& keeper, std::string_view file) {
  // The function does nothing when called; it is the captured pointer that keeps the texture
  // alive.
  keeper.whenDestroyed([kept = runtime().pictures->get(file)] {});
}

std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file) {
  const auto decoding = std::make_shared<Decoding>(file);
  decoding->finish();
  if (!decoding->error.empty()) {
    logBadAsset(file.string(), decoding->error);
    return nullptr;
  }
  // No image is made for the GPU yet: the texture holds on to the decoded pixels until its load is
  // called.
  return std::make_shared<Texture>(file.string(), decoding->result.pictureSize, decoding);
}

Action flipThrough(const std::vector<std::string>& files, float secondsEach) {
  struct Page {
    std::string file;
    /// Held so that no purge drops it while another page is showing.
    std::shared_ptr<Texture> texture;
  };
  const auto pages = std::make_shared<std::vector<Page>>();
  for (const std::string& file : files) pages->push_back({file, runtime().pictures->get(file)});

  return Tween{secondsEach * files.size(), [pages](Node& node) -> Tween::Apply {
                 return [pages, sprite = dynamic_cast<Sprite*>(&node)](float progress) {
                   // On a node that is not a sprite, the action just lets its time pass.
                   if (!sprite || pages->empty()) return;
                   // With 4 pages, progress 0.5 gives page 2; progress 1 gives 4, which is past
                   // the end and is held to 3 below.
                   const auto index = static_cast<std::size_t>(progress * pages->size());
                   sprite->setPicture((*pages)[std::min(index, pages->size() - 1)].file);
                 };
               }};
}

}  // namespace engine
