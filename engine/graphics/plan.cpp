#include "engine/graphics/plan.h"

#include <numeric>
#include <optional>

#include "engine/graphics/texture.h"

namespace engine {
namespace {

using gpu::Mix;
using gpu::Patch;

/// A patch is cut into pieces only if it fills this many pixels, and only around a part that does.
constexpr float kWorthCutting = 128 * 128;

/// The pixels whose centres lie in a rectangle, which are those that OpenGL fills for it.
Rect pixelsOf(Rect rect) {
  return Rect::between({std::round(rect.x), std::round(rect.y)}, {std::round(rect.right()), std::round(rect.top())});
}

Rect pixelsTouchedBy(Rect rect) {
  return Rect::between({std::floor(rect.x), std::floor(rect.y)}, {std::ceil(rect.right()), std::ceil(rect.top())});
}

/// Neither turned nor mirrored.
bool isUpright(const Transform& place) {
  return place.xAxis.y == 0 && place.yAxis.x == 0 && place.xAxis.x > 0 && place.yAxis.y > 0;
}

Mix mixFor(Blend blend, Channels channels) {
  if (blend == Blend::Erase) return Mix::Erase;
  return channels == Channels::All ? Mix::Over : Mix::OverAlphaOnly;
}

/// The part of a quad for which its texture has pixels, if any.
std::optional<Patch> trimmed(const Quad& quad, Channels channels, gpu::Batcher& batcher) {
  Texture& texture = *quad.texture;
  if (!texture.load()) return std::nullopt;
  const Rect kept = overlap(quad.source, texture.place);
  if (area(kept) == 0) return std::nullopt;

  const Transform place = quad.place * onto(quad.source).inverse() * onto(kept);
  const Rect source = onto(texture.place).inverse()(kept);
  const Scale scale{place.xAxis.length() / (source.width * texture.pixels().width),
                    place.yAxis.length() / (source.height * texture.pixels().height)};
  const auto [red, green, blue, alpha] = quad.tint;
  return Patch{&texture.imageFor(scale, batcher),
               place,
               source,
               {red * alpha, green * alpha, blue * alpha, alpha},
               mixFor(quad.blend, channels)};
}

/// Takes patches from front to back, and keeps what can be seen of them.
class Planner {
 public:
  explicit Planner(Size target) : open{whole(target)} {}

  bool targetCovered() const { return open.empty(); }

  void addBehind(const Patch& patch, const Region& solid) {
    const Rect box = patch.place(kUnitSquare);
    if (isUpright(patch.place) && area(box) >= kWorthCutting) {
      addInPieces(patch, solid);
    } else if (std::ranges::any_of(open, [&](Rect rect) { return rect.intersects(box); })) {
      patches.push_back(patch);
    }
  }

  Plan plan() const { return {patches.rbegin(), patches.rend()}; }

 private:
  /// The pieces meet between pixels, so there are no seams.
  void addInPieces(const Patch& patch, const Region& solid) {
    const Rect box = pixelsOf(patch.place(kUnitSquare));
    const Transform imageToTarget = patch.place * onto(patch.source).inverse();
    const Transform targetToImage = imageToTarget.inverse();
    const auto addOpenPartsOf = [&](Rect rect, Mix mix) {
      for (const Rect opening : open) {
        const Rect piece = overlap(opening, rect);
        if (area(piece) > 0) patches.push_back({patch.image, onto(piece), targetToImage(piece), patch.tint, mix});
      }
    };

    if (patch.mix == Mix::Over && patch.tint.alpha >= 1) {
      for (const Rect share : solid) {
        const Rect rect = overlap(box, pixelsOf(imageToTarget(share)));
        if (area(rect) < kWorthCutting) continue;
        addOpenPartsOf(rect, Mix::Replace);
        cut(open, rect);
      }
    }
    addOpenPartsOf(box, patch.mix);
  }

  /// The pixels that nothing opaque has covered yet.
  Region open;
  std::vector<Patch> patches;
};

}  // namespace

Plan makePlan(std::span<const Quad> quads, Size target, Channels channels, gpu::Batcher& batcher) {
  Planner planner(target);
  for (auto quad = quads.rbegin(); quad != quads.rend() && !planner.targetCovered(); ++quad) {
    if (const auto patch = trimmed(*quad, channels, batcher)) planner.addBehind(*patch, quad->texture->solid);
  }
  return planner.plan();
}

Region solidAfter(const Plan& plan, const Region& before, Size target) {
  const Transform toPixels = onto(whole(target));
  Region doubtful{whole(target)};
  for (const Rect share : before) cut(doubtful, pixelsOf(toPixels(share)));
  for (const Patch& patch : plan) {
    const Rect box = pixelsTouchedBy(patch.place(kUnitSquare));
    if (patch.mix == Mix::Replace) cut(doubtful, box);
    if (patch.mix == Mix::Erase) doubtful.push_back(box);
  }

  // One box around all that is in doubt keeps the region simple, however many strokes have been erased.
  Region solid{whole(target)};
  if (!doubtful.empty()) cut(solid, std::accumulate(doubtful.begin(), doubtful.end(), doubtful.front(), enclosing));
  for (Rect& rect : solid) rect = toPixels.inverse()(rect);
  return solid;
}

}  // namespace engine
