#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/region.h"

namespace engine {

/// A picture made ready for drawing: without its transparent margins, and its colours multiplied by their alpha, so
/// that filtering lets nothing of a transparent pixel's colour into an edge.
struct Cutout {
  /// Of the whole picture, in pixels.
  Size pictureSize;
  /// Empty if the whole picture is transparent.
  Bitmap bitmap;
  /// Where the bitmap lies, as shares of the whole picture.
  Rect place;
  /// Large parts that are fully opaque, as shares of the bitmap.
  Region solid;
};

Cutout cutOut(Bitmap picture);

}  // namespace engine
