#pragma once

#include "game/navigation/menu_screen.h"

namespace whisk {

/// The dish selection: a strip with one dish to each screen's width.
class LevelSelect : public MenuScreen {
 public:
  LevelSelect();

  void keyReleased() override;

 private:
  void addStrip();
  void addMenuItem();
  void onLevel(Button& dishButton);
  void onHome();
  void backToTitle();
  static void Next_Wait();

  std::array<Button*, kDishCount> dishButtons;
};

}  // namespace whisk
