#pragma once

#include "game/scenes/steps/task_step_scene.h"

namespace whisk {

/// Yeast is woken in water and sugar.
class Cinnamon_Rolls_L1 : public TaskStepScene {
 public:
  Cinnamon_Rolls_L1() : TaskStepScene({.place = 1, .interstitial = true}) {}

 private:
  void addSprites() override;
};

/// The dough is mixed, covered and left to rise.
class Cinnamon_Rolls_L2 : public TaskStepScene {
 public:
  Cinnamon_Rolls_L2() : TaskStepScene({.place = 2}) {}

 private:
  void addSprites() override;
  void addWrapping(Node& mixture, Node& dough);
};

/// Two sugars and cinnamon become the filling.
class Cinnamon_Rolls_L3 : public TaskStepScene {
 public:
  Cinnamon_Rolls_L3() : TaskStepScene({.place = 3, .interstitial = true}) {}

 private:
  void addSprites() override;
};

/// The dough becomes a sheet, the sheet a log, and the log five rolls on a tray.
class Cinnamon_Rolls_L4 : public TaskStepScene {
 public:
  Cinnamon_Rolls_L4()
      : TaskStepScene({.place = 4, .banner = false, .anchorLine = 507, .table{.picture = "bg_table3.png"}}) {}

 private:
  static constexpr int kRollCount = 5;

  void addSprites() override;

  // shaping_sheet.cpp
  void addFlourIntro();
  void addRollingOut();
  void addButtering();
  void addCinnamon();

  // shaping_log.cpp
  void addRollingUp();
  void addCutting();

  // shaping_tray.cpp
  void addCarrying();
  void addRising();
  void addBrushing();

  // What more than one task works on.
  Sprite* tableFlour = nullptr;
  Tool* spoon = nullptr;
  Sprite* spoonLoad = nullptr;
  Sprite* doughSheet = nullptr;
  Sprite* butterLayer = nullptr;
  Sprite* sheetButter = nullptr;
  Sprite* sheetCinnamon = nullptr;
  Tool* butterBowl = nullptr;
  Tool* tray = nullptr;
  /// From right to left. Each picture is as large as the whole log.
  Nodes pieces;
  /// Hidden boxes that lie over the pieces, and later over the rolls.
  Nodes pieceSpots;
  Nodes rolls;
};

/// Sugar, butter, cream cheese, vanilla and milk become the frosting.
class Cinnamon_Rolls_L5 : public TaskStepScene {
 public:
  Cinnamon_Rolls_L5() : TaskStepScene({.place = 6, .interstitial = true}) {}

 private:
  void addSprites() override;
};

/// The frosting is poured over the baked rolls.
class Cinnamon_Rolls_L6 : public TaskStepScene {
 public:
  Cinnamon_Rolls_L6() : TaskStepScene({.place = 7}) {}

 private:
  void addSprites() override;
};

}  // namespace whisk
