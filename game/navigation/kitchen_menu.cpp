/*
 * Lays out the corner buttons and folds home and sound in and out from under the menu button.
 * `menuOpen` says which way the next press goes, and the left-hand buttons are off while they
 * move.
 */
#include "game/navigation/kitchen_menu.h"

namespace whisk {
namespace {

Vec2 foldedPlace() { return board(68, 710); }
Vec2 homePlace() { return board(168, 710); }
Vec2 soundPlace() { return board(268, 710); }

}  // namespace

KitchenMenu::KitchenMenu(Options options)
    : soundButton(addProp<SoundSwitch>(*this, foldedPlace(), 0, kDip)),
      homeButton(addProp<Button>(*this, foldedPlace(), 0, "BT_Home.png", [this] { onHome(); })),
      moreGamesButton(addMoreGamesButton(*this, board(956, 710), options.moreGamesPulse)),
      menuButton(addProp<Button>(*this, foldedPlace(), 0, "BT_Menu.png", [this] { onMenu(); })),
      nextButton(addProp<Button>(*this, board(956, 610), 0, options.nextPicture, std::move(options.onNext))),
      goHome(std::move(options.goHome)) {
  z = 12;
  soundButton.visible = homeButton.visible = false;
  nextButton.visible = nextButton.enabled = false;
  nextButton.run(forever(pulse(0.5f, 0.95f * minscale1, 1.05f * minscale1)));
}

void KitchenMenu::onMenu() {
  TapSound();
  if (menuOpen) {
    // Home waits 0.2 s while sound travels back to home's place; then both slide under the menu
    // button together. Unfolding runs the same path in reverse.
    homeButton.run(sequence(wait(0.2f), moveTo(0.2f, foldedPlace()), hide()));
    soundButton.run(sequence(moveTo(0.2f, homePlace()), moveTo(0.2f, foldedPlace()), hide()));
  } else {
    homeButton.run(sequence(show(), moveTo(0.2f, homePlace())));
    soundButton.run(sequence(wait(0.2f), placeAt(homePlace()), show(), moveTo(0.2f, soundPlace())));
  }
  menuOpen = !menuOpen;
  // The pulse and the fold both last 0.4 s, so a second press cannot turn the buttons round
  // halfway.
  enableMenu(false);
  menuButton.run(sequence(pressPulse(kSwell), call([this] { enableMenu(true); })));
}

void KitchenMenu::onHome() {
  audio().stopEffects();
  TapSound();
  enabled = false;
  goHome();
}

void KitchenMenu::enableMenu(bool on) { menuButton.enabled = homeButton.enabled = soundButton.enabled = on; }

}  // namespace whisk
