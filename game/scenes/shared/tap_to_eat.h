#pragma once

#include "game/navigation/kitchen_menu.h"
#include "game/navigation/menu_screen.h"

namespace whisk {

/// The tasting scene, the last of every dish. It shows two pictures of the table, one with the food lying over one
/// without, and each tap erases a bite from the upper one.
class Tap_To_Eat : public MenuScreen {
 public:
  Tap_To_Eat();

  void touchBegan(const Touch& touch) override;

 private:
  void addMenuItem();
  void addSprites();
  void GeneratingRenderTexture(Node& background, Node& table, Node& food);
  void dropSign();
  void serve();
  void bite(Vec2 point);
  void offerCamera();
  void onNextLevel();

  /// The plate, or the pasta's bowl.
  Sprite* holder;
  Button* cameraButton;
  RenderTexture* fullPicture = nullptr;
  /// Of the whole dish.
  std::optional<Snapshot> photo;
  /// Only ever drawn into `fullPicture`, so it is no part of the scene.
  Sprite biteMask{"eating.png"};
  bool served = false;
  int biteCount = 0;
};

}  // namespace whisk
