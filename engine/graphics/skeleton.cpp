/*
 * Loads a figure and the sheet that its pictures are cut from, and draws it posed for the current
 * animation and time. play notes the name and sets the clock back, update moves the clock on, and
 * draw works the pose out afresh from those two. If loading fails the figure stays null, and draw
 * then adds nothing.
 */
#include "engine/graphics/skeleton.h"

#include "engine/graphics/figure.h"
#include "engine/graphics/picture_cache.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

Skeleton::Skeleton(std::string_view jsonFile, std::string_view atlasFile) : figureFile(jsonFile) {
  anchor = {0, 0};
  const std::filesystem::path& folder = runtime().platform.assetFolder;
  // Follows which file is being read, so that the handler below blames the right one.
  std::string_view reading = atlasFile;
  try {
    const Atlas atlas = readAtlas(folder / atlasFile);
    reading = jsonFile;
    // Fetched before the figure is set, because draw takes a figure that is there as proof of a
    // texture.
    texture = runtime().pictures->get(atlas.picture);
    figure = std::make_shared<Figure>(readFigure(folder / jsonFile, atlas));
    size = figure->size;
  } catch (const std::exception& failure) {
    logBadAsset(reading, failure.what());
  }
}

void Skeleton::play(std::string_view animation) {
  playing = animation;
  clock = 0;
  // One bone that has motions under the name is enough for the animation to count as known.
  const auto moves = [this](const Figure::Bone& bone) { return bone.motions.contains(playing); };
  if (figure && std::ranges::none_of(figure->bones, moves)) logBadAsset(figureFile, "it has no animation " + playing);
}

void Skeleton::update(float seconds) { clock += seconds; }

void Skeleton::draw(Renderer& renderer, const Transform& toScreen) const {
  // A sheet without a size would lead to a division by zero below.
  if (!figure || texture->size.width == 0) return;
  const Size sheet = texture->size;
  const std::vector<Transform> bones = figure->pose(playing, clock);
  for (const auto& [region, bone, middle] : figure->pictures) {
    const Vec2 half{region.width / 2, region.height / 2};
    // The atlas and the texture count height in opposite directions: on a sheet 100 high, a region
    // whose top() is 30 starts at 1 - 0.3 = 0.7.
    renderer.add({.texture = texture.get(),
                  .place = toScreen * bones[bone] * onto(Rect::between(middle - half, middle + half)),
                  .source = {region.x / sheet.width, 1 - region.top() / sheet.height, region.width / sheet.width,
                             region.height / sheet.height}});
  }
}

}  // namespace engine
