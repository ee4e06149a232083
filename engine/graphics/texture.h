#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/graphics/decoder.h"
#include "engine/graphics/gpu.h"

namespace engine {

/// A picture that can be drawn. One from a file knows its size at once, and gets its pixels when they are needed.
class Texture {
 public:
  /// A picture without pixels.
  Texture() = default;
  /// A canvas, with undefined pixels.
  explicit Texture(Size pixels);
  /// `name` is for the log.
  Texture(std::string name, Size pixels, std::shared_ptr<Decoding> source);

  /// In points.
  const Size size;

  /// Whether `load` has work to do, but need not wait for the decoding.
  bool readyToLoad() const { return decoding && decoding->finished(); }
  /// Makes sure that the pixels are there, and returns whether it has any. What follows needs them.
  bool load();

  /// The image to draw from at a scale, in pixels of the target to one of the full image: a smaller copy of it, if
  /// the filter would otherwise skip pixels.
  const gpu::Image& imageFor(Scale scale, gpu::Batcher& batcher);
  Size pixels() const { return images[0]->size; }
  /// The full image, to be drawn into.
  gpu::Image& edit();

  /// Where the image lies, as shares of the whole picture; the rest is transparent.
  Rect place = kUnitSquare;
  /// Parts that are known to be opaque, as shares of the image.
  Region solid;

 private:
  const gpu::Image& reduced(int steps, gpu::Batcher& batcher);

  std::string fileName;
  std::shared_ptr<Decoding> decoding;
  /// The full image, then copies that each have half the area of the one before, made when first needed.
  std::array<std::unique_ptr<gpu::Image>, 9> images;
};

}  // namespace engine
