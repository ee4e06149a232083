#pragma once

#include "game/navigation/buttons.h"

namespace whisk {

/// The buttons in the top corners of the cooking and tasting scenes. On the left, one that folds out home and sound;
/// on the right, more games and, once the scene is done, the way onward.
class KitchenMenu : public Menu {
 public:
  struct Options {
    std::string_view nextPicture;
    std::function<void()> onNext;
    /// Opens the dish selection.
    std::function<void()> goHome;
    float moreGamesPulse = kDip;
  };

  explicit KitchenMenu(Options options);

  // In drawing order: folded away, the first two lie under `menuButton`.
  Button& soundButton;
  Button& homeButton;
  Button& moreGamesButton;
  Button& menuButton;
  /// Hidden and disabled at first.
  Button& nextButton;

 private:
  void onMenu();
  void onHome();
  /// Switches the three buttons on the left.
  void enableMenu(bool on);

  std::function<void()> goHome;
  bool menuOpen = false;
};

}  // namespace whisk
