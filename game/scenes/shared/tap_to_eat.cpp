#include "game/scenes/shared/tap_to_eat.h"

#include "game/common/dish_picture.h"
#include "game/navigation/banner_slot.h"
#include "game/navigation/screen_manager.h"

namespace whisk {
namespace {

constexpr int kBitesForCamera = 7;
/// Longer than any crumb flies.
constexpr float kCrumbSeconds = 3;

/// Like a point of the board, but it keeps its distance from the line y = 380 in proportion to the props.
Vec2 tastingArea(float x, float y) { return {scaleX1 * x, minscale1 * y + (scaleY1 - minscale1) * 380}; }

}  // namespace

Tap_To_Eat::Tap_To_Eat() : MenuScreen(12) {
  ShowAd(true, false);
  AdManage = false;
  addBannerSlot(*this);

  biteMask.scale = 1.1f * minscale1;
  biteMask.blend = Blend::Erase;
  addMenuItem();
  addSprites();
  dropSign();
}

void Tap_To_Eat::addMenuItem() {
  auto& buttons = menu.add<KitchenMenu>(KitchenMenu::Options{
      .nextPicture = "BT_camera.png",
      .onNext = [this] { onNextLevel(); },
      .goHome = ScreenManager::onLevelSelect,
      .moreGamesPulse = kSwell,
  });
  cameraButton = &buttons.nextButton;
}

void Tap_To_Eat::addSprites() {
  Sprite& background = addStretched(*this, "bg.png");
  Sprite& table = addStretched(*this, "bg_table2.png", board(512, 252), 2);

  const bool inBowl = LevelNumber == Dish::Pasta;
  holder = &addProp(*this, tastingArea(512, 314), 3, inBowl ? "eat_bowl.png" : "eat_plate.png");
  Sprite& food = addInside(
      *holder, numbered(inBowl ? "eat_bowl_food%d.png" : "eat_plate_food%d.png", static_cast<int>(LevelNumber)));
  GeneratingRenderTexture(background, table, food);
}

/// Each part of this is a slow frame, so they take turns while nothing moves: after the fade and before the sign shows.
void Tap_To_Eat::GeneratingRenderTexture(Node& background, Node& table, Node& food) {
  const auto photograph = [&, this](int z) -> RenderTexture& {
    auto& picture = add<RenderTexture>();
    picture.z = z;
    picture.clear({});
    picture.paint({&background, &table, holder});
    return picture;
  };
  after(0.55f, [=, this] { fullPicture = &photograph(10); });
  after(0.6f, [&, photograph] {
    food.visible = false;
    photograph(9);
    background.visible = table.visible = false;  // The pictures cover them; drawing them would only cost time.
  });
  after(0.65f, [this] { photo = fullPicture->snapshot(); });
}

void Tap_To_Eat::dropSign() {
  TouchStatus(false);
  Sprite& tapSign = addProp(*this, board(512, 1200), 12, "tap_to_eat.png");
  tapSign.globalZ = 1;
  addInside(tapSign, "tap_to_eat1.png", {}, -1).run(forever(rotateBy(5.0f, 360)));

  const Vec2 dish = holder->position;
  tapSign.run(sequence(wait(0.5f), playSound("c_tap to eat.mp3"), moveTo(1.0f, dish),
                       moveTo(0.75f, dish - board(0, 30)), moveTo(0.75f, dish + board(0, 30)), moveTo(0.75f, dish),
                       hide(), call([this] { serve(); })));
}

void Tap_To_Eat::serve() {
  saveDishPicture(*photo);
  // The end screen comes without a fade, so its large pictures must be ready by then.
  for (const char* file : {"BG_selection.png", "whiteFrame.png"}) preload(*this, file);
  served = true;
  TouchStatus(true);
}

void Tap_To_Eat::touchBegan(const Touch& touch) {
  // A closing signal that the last screen left unread can switch touches on too early.
  if (!served || !holder->covers(touch.point)) return;
  bite(touch.point);
  if (++biteCount == kBitesForCamera) offerCamera();
}

void Tap_To_Eat::bite(Vec2 point) {
  audio().play("eat_sound_effect.mp3");
  Particles& crumbs = addBurst(*this, "biting.plist", point);
  crumbs.z = 14;
  crumbs.run(sequence(wait(kCrumbSeconds), removeSelf()));
  biteMask.position = point;
  fullPicture->paint({&biteMask}, Channels::AlphaOnly);
}

void Tap_To_Eat::offerCamera() {
  cameraButton->enabled = true;
  cameraButton->run(sequence(wait(0.5f), show(), call([this] { starBurst(*cameraButton, cameraButton->centre()); }),
                             wait(1.0f), call(Apprication)));
}

void Tap_To_Eat::onNextLevel() {
  audio().stopEffects();
  audio().play("camera.mp3");
  TouchStatus(false);
  cameraButton->run(sequence(pressPulse(0.95f), call(ScreenManager::onPhoto)));
}

}  // namespace whisk
