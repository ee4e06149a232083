/*
 * Offers the dishes on a scrolling strip and starts the first scene of the one that is picked. The
 * constructor clears the oven state that an earlier dish may have left. A pick goes into
 * `LevelNumber` and turns input off; two seconds later, with the burst and the dish's name under
 * way, `Next_Wait` copies it to `ChoiseLevel` and opens the matching scene.
 */
#include "game/menus/level_select.h"

#include "game/app/bridge/admob_helper.h"
#include "game/navigation/banner_slot.h"
#include "game/navigation/buttons.h"
#include "game/navigation/screen_manager.h"

namespace whisk {

LevelSelect::LevelSelect() : MenuScreen(14) {
  if (isAdActive) AdmobHelper::showAd();
  ShowAddWork = false;
  AdManage = false;
  addBannerSlot(*this);

  // Whatever dish came before, the next one starts afresh.
  isCutScreen = false;
  OvenCount = 0;

  addStretched(*this, "BG_selection.png");
  addStretched(*this, "BG_selection1.png", board(512, 515));
  addStrip();
  addMenuItem();
}

void LevelSelect::addStrip() {
  // The strip lies in the menu, under its buttons, and so goes on and off with it.
  const Size screen = director().visibleSize;
  Node& strip = menu.add<ScrollView>(screen, screen.width * kDishCount).content;
  for (int i = 0; i < kDishCount; ++i) {
    // The callback looks its button up at the press, since the button does not exist yet while the
    // lambda is being built.
    dishButtons[i] = &addProp<Button>(strip, board(600 + kBoard.width * i, 314), 0,
                                      numbered("BT_selection%d.png", i + 1), [this, i] { onLevel(*dishButtons[i]); });
    // Tags start at 1 to match `Dish`, where 0 is `None`. The third button, with i = 2, gets tag 3
    // and so means `PitaPizza`.
    dishButtons[i]->tag = i + 1;
  }
}

void LevelSelect::addMenuItem() {
  addProp<Button>(menu, board(68, 710), 0, "BT_Home.png", [this] { onHome(); });
  addMoreGamesButton(menu, board(956, 710), kSwell);
}

void LevelSelect::onLevel(Button& dishButton) {
  LevelNumber = static_cast<Dish>(dishButton.tag);
  TapSound();
  TouchStatus(false);
  for (Button* button : dishButtons) button->enabled = false;
  after(2.0f, Next_Wait);
  addBurst(dishButton, "success.plist", dishButton.centre());
  audio().play("particle.mp3");
  audio().play(numbered("BT_Level_%d.mp3", dishButton.tag));
}

void LevelSelect::Next_Wait() {
  ChoiseLevel = LevelNumber;
  switch (LevelNumber) {
    case Dish::Pancakes:
      return ScreenManager::onPan_Cake_L1();
    case Dish::ChocolateBread:
      return ScreenManager::onChocolate_Bread_L1();
    case Dish::PitaPizza:
      return ScreenManager::onPitaPizzaScree1();
    case Dish::CinnamonRolls:
      return ScreenManager::onCinnamon_Rolls_L1();
    case Dish::Frittata:
      return ScreenManager::onFarittataScreen1();
    case Dish::SourCreamDonuts:
      return ScreenManager::onSourcreamdonutScreen1();
    case Dish::Pasta:
      return ScreenManager::onPastaScreen1();
    case Dish::None:
      return;
  }
}

void LevelSelect::onHome() {
  audio().stopEffects();
  backToTitle();
}

void LevelSelect::keyReleased() {
  // The menu is off once a dish has been picked, so the back key cannot start a second change of
  // screen.
  if (menu.enabled) backToTitle();
}

void LevelSelect::backToTitle() {
  TapSound();
  TouchStatus(false);
  ScreenManager::onSplash();
}

}  // namespace whisk
