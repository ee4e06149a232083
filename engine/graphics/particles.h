#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// A particle system from a property-list file (docs/formats.md). It starts when it is made.
class Particles : public Node {
 public:
  explicit Particles(std::string_view file);

  /// Starts emitting again from the beginning.
  void restart();
  /// Stops emitting; the particles in flight live on.
  void stop();
  bool emitting() const;
  /// Gives the particles another picture.
  void setPicture(std::string_view file);
  const std::string& file() const;

  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  void update(float seconds) override;
};

}  // namespace engine
