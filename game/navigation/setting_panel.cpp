/*
 * Puts the menu over a cooking scene and turns its buttons and the back key into navigation.
 * `menu.enabled` guards both: it goes off when the next scene or the exit popup is asked for, and
 * comes back on when the popup closes.
 */
#include "game/navigation/setting_panel.h"

#include "game/navigation/ring_alert_extra.h"
#include "game/navigation/router.h"
#include "game/navigation/screen_manager.h"

namespace whisk {

SettingPanel::SettingPanel()
    : menu(add<KitchenMenu>(KitchenMenu::Options{
          .nextPicture = "BT_Level_Next.png",
          .onNext = [this] { onNextLevel(); },
          .goHome = [] { ScreenManager::openDirectly(Screen::LevelSelect); },
      })) {}

SettingPanel::~SettingPanel() {
  // A newer scene's panel may already have taken `setting` over, and must keep it.
  if (setting == this) setting = nullptr;
}

void SettingPanel::ViewDone() {
  menu.nextButton.visible = menu.nextButton.enabled = true;
  audio().play("particle.mp3");
  addBurst(*this, "starSuccess.plist", menu.nextButton.position).z = 5000;
}

void SettingPanel::onNextLevel() {
  audio().stopEffects();
  TapSound();
  menu.enabled = false;
  openSceneAfter(ChoiseLevel, SubView);
}

void SettingPanel::keyReleased() {
  if (!menu.enabled) return;
  TapSound();
  menu.enabled = false;
  RingAlertExtra& popup = openPopup(*this, ExitAlert);
  // `popupOpen()` finds the popup by this tag.
  popup.tag = ExitPopupTag;
  popup.whenClosed = [this] { menu.enabled = true; };
}

SettingPanel& SetttingPanel(Node& layer) {
  setting = &layer.add<SettingPanel>();
  setting->z = 50;
  return *setting;
}

}  // namespace whisk
