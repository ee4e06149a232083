/*
 * Keeps a screen's input in step with its popups. Opening one turns touches and menu off; when it
 * closes, the regular check takes the shared signal and turns them on again.
 */
#include "game/navigation/menu_screen.h"

#include "game/common/sounds.h"
#include "game/navigation/ring_alert_extra.h"

namespace whisk {

MenuScreen::MenuScreen(int menuZ, float checkInterval) {
  menu.z = menuZ;
  every(checkInterval, [this] { checkSchedule(); });
}

void MenuScreen::keyReleased() {
  if (menu.enabled) showPopup(ExitAlert);
}

// With a popup open, `on` has no effect, so a late timer cannot wake the screen beneath.
void MenuScreen::TouchStatus(bool on) { touchesOn = menu.enabled = on && !popup(); }

void MenuScreen::showPopup(AlertKind kind) {
  TapSound();
  TouchStatus(false);
  openPopup(*this, kind);
}

Popup* MenuScreen::popup() const {
  for (const auto& child : children()) {
    if (auto* found = dynamic_cast<Popup*>(child.get())) return found;
  }
  return nullptr;
}

void MenuScreen::checkSchedule() {
  if (takePopupClosed()) TouchStatus(true);
}

}  // namespace whisk
