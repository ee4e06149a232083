#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/colour.h"

namespace engine {

/// What a particle file says; docs/formats.md explains each value.
struct ParticleRecipe {
  std::string texture;
  float burst, rate, duration;
  float life, lifeSpread;
  float areaWidth, areaHeight;
  float angle, angleSpread;
  float speed, speedSpread;
  float gravityX, gravityY, drag;
  float startSize, endSize, sizeSpread;
  float rotationSpread, spin, spinSpread;
  bool alignToFlight;
  float opacity, fadeIn, fadeOut;
  /// Never empty.
  std::vector<Colour> colors;
};

/// Throws `std::runtime_error` if the file is missing or damaged.
ParticleRecipe readParticleRecipe(const std::filesystem::path& file);

}  // namespace engine
