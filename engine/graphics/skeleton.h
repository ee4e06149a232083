#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

class Texture;
struct Figure;

/// Pictures on bones, with named animations (docs/formats.md). Its position is that of its lower left corner.
class Skeleton : public Node {
 public:
  Skeleton(std::string_view jsonFile, std::string_view atlasFile);

  /// Plays an animation once, in place of the one before.
  void play(std::string_view animation);

  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  void update(float seconds) override;

  std::string figureFile;
  /// Null if the files could not be read.
  std::shared_ptr<const Figure> figure;
  std::shared_ptr<Texture> texture;
  std::string playing;
  float clock = 0;
};

}  // namespace engine
