/*
 * Keeps an off-screen canvas that other nodes are painted into, and draws it as a node of its own.
 * A snapshot copies the canvas's pixels at once and leaves the encoding to another thread.
 */
#include "engine/graphics/render_texture.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/runtime.h"

namespace engine {

Snapshot::Snapshot(Bitmap bitmap) : jpeg(std::async(std::launch::async, encodeJpeg, std::move(bitmap))) {}

// Waits for the encoding if it has not finished yet.
bool Snapshot::save(const std::filesystem::path& file) const { return writeEncoded(jpeg.get(), file); }

RenderTexture::RenderTexture() : canvas(std::make_unique<Texture>(director().visibleSize)) {
  size = canvas->size;
  position = centre();
  clear({.alpha = 0});
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::clear(Colour colour) {
  const auto [red, green, blue, alpha] = colour;
  const gpu::Redirection redirection(canvas->edit());
  gpu::clear({red * alpha, green * alpha, blue * alpha, alpha});
  // makePlan leaves out what lies behind solid parts, so this must match the new contents.
  canvas->solid = alpha >= 1 ? Region{kUnitSquare} : Region{};
}

void RenderTexture::paint(std::initializer_list<const Node*> nodes, Channels channels) {
  runtime().renderer->drawInto(*canvas, nodes, channels);
}

Snapshot RenderTexture::snapshot() const {
  const gpu::Redirection redirection(canvas->edit());
  return Snapshot(gpu::readBack(canvas->pixels()));
}

void RenderTexture::draw(Renderer& renderer, const Transform& toScreen) const {
  renderer.add({canvas.get(), toScreen * onto(whole(size))});
}

}  // namespace engine
