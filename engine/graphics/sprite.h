#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/colour.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A node that shows a picture. A picture that cannot be loaded is logged and leaves the sprite empty.
class Sprite : public Node {
 public:
  explicit Sprite(std::string_view file);

  Blend blend = Blend::Over;

  /// Shows another picture from the assets and takes its size.
  void setPicture(std::string_view file);
  const std::string& picture() const { return pictureFile; }
  /// Shows another texture, stretched to the size that the sprite has. Null shows nothing.
  void setTexture(std::shared_ptr<Texture> replacement);

  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  std::string pictureFile;
  std::shared_ptr<Texture> texture;
  bool showsPictureFile = false;
};

/// Has a picture decoded in the background and kept for as long as a node lives, so that no frame waits for it later.
void preload(Node& keeper, std::string_view file);

/// Reads a PNG or JPEG file now, past the cache. Logs and gives null if it cannot.
std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file);

/// For a sprite: shows the pictures in turn, once.
Action flipThrough(const std::vector<std::string>& files, float secondsEach);

}  // namespace engine
