#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>

#include "engine/graphics/colour.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A picture as large as the screen, and lying on it, that nodes can be drawn into. It starts transparent.
/// Where its alpha has been erased, exactly what lies beneath it shows.
class RenderTexture : public Node {
 public:
  RenderTexture();
  ~RenderTexture() override;

  void clear(Colour colour);
  /// Draws the nodes with their children, now, each as and where it would be drawn on the screen.
  void paint(std::initializer_list<const Node*> nodes, Channels channels = Channels::All);
  /// Writes the file whole or not at all; logs and returns false if it could not.
  [[nodiscard]] bool saveJpeg(const std::filesystem::path& file) const;

  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  std::unique_ptr<Texture> canvas;
};

}  // namespace engine
