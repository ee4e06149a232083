#pragma once

#include "game/navigation/screens.h"

/// Goes from screen to screen. The new screen is set up at once, while the old one still runs. A screen that has no
/// factory is logged and not opened.
namespace whisk::ScreenManager {

/// Frees the pictures of earlier screens, notes that this is not the title screen and fades to it.
void open(Screen screen);
/// Only the fade.
void openDirectly(Screen screen);

void onSplash();
void onLevelSelect();
/// Cuts to the end screen, as a camera's shutter would.
void onPhoto();

// The first scene of each dish. The router knows the way from there.
inline void onPan_Cake_L1() { open(Screen::Pan_Cake_L1); }
inline void onChocolate_Bread_L1() { open(Screen::Chocolate_Bread_L1); }
inline void onPitaPizzaScree1() { open(Screen::PitaPizzaScree1); }
inline void onCinnamon_Rolls_L1() { open(Screen::Cinnamon_Rolls_L1); }
inline void onFarittataScreen1() { open(Screen::FarittataScreen1); }
inline void onSourcreamdonutScreen1() { open(Screen::SourcreamdonutScreen1); }
inline void onPastaScreen1() { open(Screen::PastaScreen1); }

}  // namespace whisk::ScreenManager
