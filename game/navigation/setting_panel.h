#pragma once

#include "game/navigation/kitchen_menu.h"

namespace whisk {

/// The buttons on top of a cooking scene, and its back key.
class SettingPanel : public Layer {
 public:
  SettingPanel();
  ~SettingPanel() override;

  /// The scene is finished: offers the next button, with stars.
  void ViewDone();
  /// While the exit popup is open, the scene must ignore touches.
  bool popupOpen() const { return childTagged(ExitPopupTag) != nullptr; }

  void keyReleased() override;

 private:
  void onNextLevel();

  KitchenMenu& menu;
};

/// Gives a cooking scene's layer its panel. The scene keeps the reference: during a fade two scenes run, and
/// `setting` is the newer one's.
SettingPanel& SetttingPanel(Node& layer);

}  // namespace whisk
