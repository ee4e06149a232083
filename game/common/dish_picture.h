#pragma once

#include "game/common/prelude.h"

/// The picture that the tasting scene takes, the end screen shows and the activity shares.
namespace whisk {

inline std::filesystem::path dishPictureFile() { return writableFolder() / "RenderedImage.jpg"; }

/// Returns whether the picture was written.
bool saveDishPicture(const Snapshot& picture);
/// Null if it cannot be read, or if the last save failed and the file may hold an earlier dish.
std::shared_ptr<Texture> loadDishPicture();

}  // namespace whisk
