/*
 * Derives the scale factors from the real screen and builds sprites placed and scaled to suit the
 * board.
 */
#include "game/common/board.h"

namespace whisk {

void fitBoardTo(Size screen) {
  scaleX1 = screen.width / kBoard.width;
  scaleY1 = screen.height / kBoard.height;
  // The smaller factor keeps a picture's proportions: 2048 by 1152 gives 2 and 1.5, hence 1.5.
  minscale1 = std::min(scaleX1, scaleY1);
}

Sprite& addStretched(Node& parent, std::string_view file, Vec2 position, int z) {
  Sprite& sprite = addProp(parent, position, z, file);
  // Replaces the even scale that `addProp` has set.
  sprite.scale = {scaleX1, scaleY1};
  return sprite;
}

Sprite& addInside(Node& parent, std::string_view file, std::optional<Vec2> point, int z) {
  Sprite& sprite = parent.add<Sprite>(file);
  sprite.position = point.value_or(parent.centre());
  sprite.z = z;
  return sprite;
}

Sprite& addHidden(Node& parent, std::string_view file, std::optional<Vec2> point, int z) {
  Sprite& sprite = addInside(parent, file, point, z);
  sprite.visible = false;
  return sprite;
}

}  // namespace whisk
