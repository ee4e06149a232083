#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/colour.h"
#include "engine/random.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;
struct ParticleRecipe;

/// A particle system from a property-list file (docs/formats.md). It starts when it is made.
class Particles : public Node {
 public:
  explicit Particles(std::string_view file);

  /// Starts again from the beginning, without the particles in flight.
  void restart();
  /// Stops emitting; the particles in flight live on.
  void stop();
  bool emitting() const;
  /// Gives the particles another picture.
  void setPicture(std::string_view file);
  const std::string& file() const;

  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  /// As it was at birth, in the screen's space. Its course follows from that, so only drawing has to work it out.
  struct Particle {
    double born;
    float life;
    Vec2 position;
    Vec2 velocity;
    /// Pixels to a point.
    float scale;
    float extraSize;
    float rotation;
    float spin;
    Colour tint;
  };

  void update(float seconds) override;
  void emit(double time, const Transform& toScreen);
  float vary(float value, float spread);

  std::string recipeFile;
  /// Null if the file could not be read.
  std::shared_ptr<const ParticleRecipe> recipe;
  std::shared_ptr<Texture> texture;
  Random random;
  std::vector<Particle> particles;
  /// Seconds since the start.
  double clock = 0;
  bool active = false;
  bool burstDue = false;
};

}  // namespace engine
