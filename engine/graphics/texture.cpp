#include "engine/graphics/texture.h"

#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

constexpr float kPixelsPerPoint = 2;
/// Bilinear filtering is smooth and crisp down to about half size; below this scale edges turn ragged.
constexpr float kLeastScale = 0.47f;
/// A reduced copy has finer lines than the picture was drawn with, and bears less.
constexpr float kLeastScaleOfCopy = 0.6f;

float scaleOfStep(int steps) { return std::exp2(-0.5f * steps); }

}  // namespace

Texture::Texture(Size pixels) : size(pixels) { images[0] = std::make_unique<gpu::Image>(pixels); }

Texture::Texture(std::string name, Size pixels, std::shared_ptr<Decoding> source)
    : size{pixels.width / kPixelsPerPoint, pixels.height / kPixelsPerPoint},
      fileName(std::move(name)),
      decoding(std::move(source)) {}

bool Texture::load() {
  if (const auto source = std::exchange(decoding, nullptr)) {
    source->finish();
    const Cutout& cutout = source->result;
    if (!source->error.empty()) logBadAsset(fileName, source->error);
    if (!cutout.bitmap.pixels.empty()) images[0] = std::make_unique<gpu::Image>(cutout.bitmap);
    place = cutout.place;
    solid = cutout.solid;
  }
  return images[0] != nullptr;
}

const gpu::Image& Texture::imageFor(Scale scale, gpu::Batcher& batcher) {
  // The axis that is squeezed more decides, as long as the other need not be enlarged for it.
  const auto tooLarge = [&](int steps) {
    const float limit = steps == 0 ? kLeastScale : kLeastScaleOfCopy * scaleOfStep(steps);
    return std::min(scale.x, scale.y) < limit && std::max(scale.x, scale.y) < scaleOfStep(steps + 1);
  };
  int steps = 0;
  while (steps + 1 < std::ssize(images) && tooLarge(steps)) ++steps;
  return reduced(steps, batcher);
}

const gpu::Image& Texture::reduced(int steps, gpu::Batcher& batcher) {
  auto& image = images[steps];
  if (!image) {
    const gpu::Patch larger{.image = &reduced(std::max(steps - 2, 0), batcher), .source = kUnitSquare};
    const float scale = scaleOfStep(steps);
    image = std::make_unique<gpu::Image>(Size{std::ceil(pixels().width * scale), std::ceil(pixels().height * scale)});
    const gpu::Redirection redirection(*image);
    batcher.draw({&larger, 1}, {1, 1});
  }
  return *image;
}

gpu::Image& Texture::edit() {
  std::fill(images.begin() + 1, images.end(), nullptr);
  return *images[0];
}

}  // namespace engine
