#include "engine/graphics/cutout.h"

#include <cstring>

namespace engine {
namespace {

/// Transparent pixels left around a picture, for its edge to fade into when it is filtered.
constexpr int kMargin = 6;
/// Opacity is surveyed in square tiles of this many pixels a side.
constexpr int kTile = 16;
/// Drawing a solid part on its own pays only from this many tiles up.
constexpr int kFewestSolidTiles = 200;

struct Box {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  int area() const { return std::max(right - left, 0) * std::max(top - bottom, 0); }
};

Rect asShares(Box box, const Bitmap& bitmap) {
  const auto [width, height] = bitmap.size();
  return overlap(kUnitSquare,
                 Rect::between({box.left / width, box.bottom / height}, {box.right / width, box.top / height}));
}

Box visibleBox(const Bitmap& bitmap) {
  Box box{bitmap.width, bitmap.height, 0, 0};
  for (int y = 0; y < bitmap.height; ++y) {
    const auto row = bitmap.row(y);
    int left = 0;
    int right = bitmap.width;
    while (left < right && row[left].alpha == 0) ++left;
    while (left < right && row[right - 1].alpha == 0) --right;
    if (left < right) box = {std::min(box.left, left), std::min(box.bottom, y), std::max(box.right, right), y + 1};
  }
  if (box.area() == 0) return {};
  return {std::max(box.left - kMargin, 0), std::max(box.bottom - kMargin, 0),
          std::min(box.right + kMargin, bitmap.width), std::min(box.top + kMargin, bitmap.height)};
}

/// In place, since fresh memory is slow to touch.
void crop(Bitmap& bitmap, Box box) {
  if (box.area() == bitmap.width * bitmap.height) return;
  const int width = box.right - box.left;
  for (int y = box.bottom; y < box.top; ++y) {
    std::memmove(&bitmap.pixels[(y - box.bottom) * width], &bitmap.row(y)[box.left], width * sizeof(Pixel));
  }
  bitmap.width = width;
  bitmap.height = box.top - box.bottom;
  bitmap.pixels.resize(box.area());
}

void premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.alpha == 255) continue;
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255); };
    pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
  }
}

/// One pixel does for a picture of one colour, such as a curtain over the whole screen.
void shrinkIfPlain(Bitmap& bitmap) {
  const auto& pixels = bitmap.pixels;
  if (pixels.empty() || !std::equal(pixels.begin() + 1, pixels.end(), pixels.begin())) return;
  crop(bitmap, {0, 0, 1, 1});
}

/// Whether a tile is opaque, together with the pixels around it that a filter may reach.
bool isSolid(const Bitmap& bitmap, int column, int row) {
  constexpr int kReach = 2;
  const int left = std::max(column * kTile - kReach, 0);
  const int right = std::min((column + 1) * kTile + kReach, bitmap.width);
  for (int y = std::max(row * kTile - kReach, 0); y < std::min((row + 1) * kTile + kReach, bitmap.height); ++y) {
    const auto opaque = [](Pixel pixel) { return pixel.alpha == 255; };
    if (!std::ranges::all_of(bitmap.row(y).subspan(left, right - left), opaque)) return false;
  }
  return true;
}

/// The largest box of solid tiles.
Region findSolid(const Bitmap& bitmap) {
  const int columns = (bitmap.width + kTile - 1) / kTile;
  const int rows = (bitmap.height + kTile - 1) / kTile;
  if (columns * rows < kFewestSolidTiles) return {};

  Box best;
  std::vector<int> depth(columns);  // Of the unbroken run of solid tiles from the present row down.
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      depth[column] = isSolid(bitmap, column, row) ? depth[column] + 1 : 0;
      int common = depth[column];
      for (int left = column; left >= 0 && common > 0; --left) {
        common = std::min(common, depth[left]);
        const Box box{left, row + 1 - common, column + 1, row + 1};
        if (box.area() > best.area()) best = box;
      }
    }
  }
  if (best.area() < kFewestSolidTiles) return {};
  return {asShares({best.left * kTile, best.bottom * kTile, best.right * kTile, best.top * kTile}, bitmap)};
}

}  // namespace

Cutout cutOut(Bitmap picture) {
  const Box box = visibleBox(picture);
  Cutout result{.pictureSize = picture.size(), .place = asShares(box, picture)};
  result.bitmap = std::move(picture);
  crop(result.bitmap, box);
  premultiply(result.bitmap);
  result.solid = findSolid(result.bitmap);
  shrinkIfPlain(result.bitmap);
  return result;
}

}  // namespace engine
