#pragma once

#include <filesystem>

#include "engine/scene/node.h"

namespace engine {

/// Draws scene trees with OpenGL ES 2, in batches.
class Renderer {
 public:
  explicit Renderer(Size screen);
  ~Renderer();

  /// Draws a whole frame of a scene (black if null), dimmed to a brightness from 0 to 1.
  void drawFrame(const Node* scene, float brightness);
  /// Saves the frame last drawn as a PNG file.
  bool saveScreenshot(const std::filesystem::path& file) const;
};

}  // namespace engine
