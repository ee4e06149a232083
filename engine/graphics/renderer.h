#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/colour.h"
#include "engine/graphics/region.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;
namespace gpu {
class Batcher;
}

/// A picture, or a part of one, somewhere on the screen.
struct Quad {
  Texture* texture;
  /// From the unit square to the screen.
  Transform place;
  /// As shares of the whole picture.
  Rect source = kUnitSquare;
  Colour tint = kWhite;
  Blend blend = Blend::Over;
};

/// Draws scene trees with OpenGL ES 2, in batches.
class Renderer {
 public:
  explicit Renderer(Size screen);
  ~Renderer();

  /// Draws a whole frame of a scene (black if null), dimmed to a brightness from 0 to 1.
  void drawFrame(const Node* scene, float brightness);
  /// Draws nodes, with their children, over what a screen-sized canvas holds.
  void drawInto(Texture& canvas, std::span<const Node* const> nodes, Channels channels);
  /// The frame last drawn.
  Bitmap readFrame() const;
  /// Saves the frame last drawn as a PNG file.
  bool saveScreenshot(const std::filesystem::path& file) const;

  /// For a node, while it draws itself. The node's opacity is applied here.
  void add(Quad quad);

 private:
  struct Entry {
    int globalZ;
    Quad quad;
  };

  void collect(const Node& node, const Transform& toScreen);
  std::vector<Quad> takeQuads();
  gpu::Batcher& batcher();

  Size screenSize;
  const Node* drawing = nullptr;
  std::vector<Entry> entries;
  /// Made on first use, since many tests never draw.
  std::unique_ptr<gpu::Batcher> lazyBatcher;
};

}  // namespace engine
