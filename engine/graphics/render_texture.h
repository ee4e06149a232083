#pragma once

#include <filesystem>
#include <future>
#include <initializer_list>
#include <memory>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/colour.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A picture on its way to a JPEG file. It is encoded in the background, which takes several frames.
class Snapshot {
 public:
  explicit Snapshot(Bitmap bitmap);

  /// Waits for the encoding and writes the file, whole or not at all; logs and returns false if it could not.
  [[nodiscard]] bool save(const std::filesystem::path& file) const;

 private:
  std::shared_future<std::string> jpeg;
};

/// A picture as large as the screen, and lying on it, that nodes can be drawn into. It starts transparent.
/// Where its alpha has been erased, exactly what lies beneath it shows.
class RenderTexture : public Node {
 public:
  RenderTexture();
  ~RenderTexture() override;

  void clear(Colour colour);
  /// Draws the nodes with their children, now, each as and where it would be drawn on the screen.
  void paint(std::initializer_list<const Node*> nodes, Channels channels = Channels::All);
  /// What it shows now.
  Snapshot snapshot() const;

  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  std::unique_ptr<Texture> canvas;
};

}  // namespace engine
