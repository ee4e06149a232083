/*
 * Saves and loads the dish's picture; every save updates `isDishPictureStale`, which makes loading
 * return null after a failure.
 */
#include "game/common/dish_picture.h"

#include "game/common/state.h"

namespace whisk {

bool saveDishPicture(const Snapshot& picture) {
  isDishPictureStale = !picture.save(dishPictureFile());
  return !isDishPictureStale;
}

std::shared_ptr<Texture> loadDishPicture() { return isDishPictureStale ? nullptr : loadTexture(dishPictureFile()); }

}  // namespace whisk
