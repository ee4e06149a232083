#pragma once

#include "game/common/effects.h"

/// The buttons that several screens have.
namespace whisk {

// How large a pressed button gets, as a share of its usual size.
inline constexpr float kDip = 0.9f;
inline constexpr float kSwell = 1.05f;

/// A pressed button's answer: to a share of its size and back, in 0.4 s.
inline Action pressPulse(float share) { return pulse(0.2f, share * minscale1, minscale1); }

/// Switches the music on and off, and shows which it is.
class SoundSwitch : public Button {
 public:
  explicit SoundSwitch(float pulseShare);

 private:
  void onSound(float pulseShare);
};

/// Opens a store page.
class StoreButton : public Button {
 public:
  StoreButton(std::string_view file, std::string link, float pulseShare);
};

/// The button for the developer's store page.
Button& addMoreGamesButton(Menu& menu, Vec2 position, float pulseShare);

}  // namespace whisk
