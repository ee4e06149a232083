/*
 * Gives the music switch and the store buttons their answer to a press: the pulse starts, the
 * click sounds, and the action follows at once without waiting for the pulse. The switch keeps no
 * state of its own but reads the settings store, so switches on different screens agree when they
 * are made.
 */
#include "game/navigation/buttons.h"

#include "game/app/bridge/admob_helper.h"
#include "game/common/stored.h"

namespace whisk {
namespace {

/// The picture that shows whether the music is on.
const char* SoundChecking() { return settings().flag(keys::kMusicOn) ? "BT_Sound.png" : "BT_Mute.png"; }

}  // namespace

SoundSwitch::SoundSwitch(float pulseShare) : Button(SoundChecking(), [this, pulseShare] { onSound(pulseShare); }) {}

void SoundSwitch::onSound(float pulseShare) {
  run(pressPulse(pulseShare));
  TapSound();
  const bool wasOn = settings().flag(keys::kMusicOn);
  if (wasOn) {
    audio().pauseMusic();
  } else {
    audio().resumeMusic();
  }
  settings().setFlag(keys::kMusicOn, !wasOn);
  // Has to come after the new flag is stored, since the picture is chosen from it.
  setPicture(SoundChecking());
}

StoreButton::StoreButton(std::string_view file, std::string link, float pulseShare)
    : Button(file, [this, link = std::move(link), pulseShare] {
        run(pressPulse(pulseShare));
        TapSound();
        AdmobHelper::showMoreApps(link);
      }) {}

Button& addMoreGamesButton(Menu& menu, Vec2 position, float pulseShare) {
  return addProp<StoreButton>(menu, position, 0, "BT_Level_MoreApps.png", links::kDeveloper, pulseShare);
}

}  // namespace whisk
