#pragma once

#include "game/navigation/popup.h"

namespace whisk {

/// A screen with a menu of its own in place of the panel. Its touches and its menu go on and off together, and its
/// back key opens the exit popup.
class MenuScreen : public Layer {
 public:
  void keyReleased() override;

 protected:
  /// `checkInterval` is how often the screen looks for a popup's closing signal; 0 is every frame.
  explicit MenuScreen(int menuZ, float checkInterval = 0);

  /// While a popup is open, input stays off whoever asks.
  void TouchStatus(bool on);
  void showPopup(AlertKind kind);
  /// The popup that is open, or null.
  Popup* popup() const;

  Menu& menu = add<Menu>();

 private:
  void checkSchedule();
};

}  // namespace whisk
