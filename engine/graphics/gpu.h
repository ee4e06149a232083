#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/colour.h"

/// All of the engine's use of OpenGL ES. Colours here are multiplied by their alpha.
namespace engine::gpu {

/// Pixels that can be drawn, and drawn into.
class Image {
 public:
  /// Its pixels are undefined.
  explicit Image(Size pixels);
  explicit Image(const Bitmap& bitmap);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  const Size size;
  const unsigned name;
};

/// While it lives, all drawing, clearing and reading goes to an image in place of the screen.
class Redirection {
 public:
  explicit Redirection(Image& target);
  Redirection(const Redirection&) = delete;
  Redirection& operator=(const Redirection&) = delete;
  ~Redirection();

 private:
  unsigned framebuffer = 0;
  int previousFramebuffer = 0;
  std::array<int, 4> previousViewport{};
};

void clear(Colour colour);
/// What has been drawn, as it looks over black.
Bitmap readBack(Size pixels);

enum class Mix {
  /// The cheapest, for what is opaque.
  Replace,
  Over,
  OverAlphaOnly,
  /// Scales colour along with alpha: colour without alpha would glow over what lies beneath.
  Erase,
};

/// A parallelogram, filled from an image.
struct Patch {
  const Image* image;
  /// From the unit square to the target's pixels.
  Transform place;
  /// As shares of the image.
  Rect source;
  Colour tint = kWhite;
  Mix mix = Mix::Replace;
};

/// Draws patches in order, with one call for each run that shares an image and a mix.
class Batcher {
 public:
  Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;
  ~Batcher();

  void draw(std::span<const Patch> patches, Size target);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 source;
    Colour tint;
  };

  unsigned plainProgram;
  unsigned tintingProgram;
  unsigned buffer = 0;
  std::vector<Vertex> vertices;
};

}  // namespace engine::gpu
