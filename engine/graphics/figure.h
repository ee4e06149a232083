#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// What an atlas file says (docs/formats.md).
struct Atlas {
  std::string picture;
  /// In points, with y from the top of the picture down to the top of the region.
  std::map<std::string, Rect> regions;
};

/// What a skeleton file says.
struct Figure {
  /// Pairs of time and value, in order of time.
  using Keyframes = std::vector<std::array<float, 2>>;

  struct Motion {
    Keyframes x, y, rotation, scale;
  };

  struct Bone {
    /// The index of an earlier bone.
    std::optional<std::size_t> parent;
    Vec2 position;
    float rotation = 0;
    /// By the name of the animation.
    std::map<std::string, Motion> motions;
  };

  struct Picture {
    Rect region;
    std::size_t bone;
    Vec2 centre;
  };

  Size size;
  std::vector<Bone> bones;
  std::vector<Picture> pictures;

  /// The map from each bone's space to the figure's, at a time in an animation; the pose at rest if there is no such.
  std::vector<Transform> pose(const std::string& animation, float time) const;
};

// These throw a `std::exception` if the file is missing or damaged.
Atlas readAtlas(const std::filesystem::path& file);
Figure readFigure(const std::filesystem::path& file, const Atlas& atlas);

}  // namespace engine
