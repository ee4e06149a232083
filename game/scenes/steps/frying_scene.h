#pragma once

#include "game/scenes/steps/stove_scene.h"

namespace whisk {

/// A stove scene in which vegetables are fried in oil, seasoned, stirred, and then cooked under a lid.
class FryingScene : public StoveScene {
 protected:
  using StoveScene::StoveScene;

  struct Pan {
    std::string_view picture;
    Vec2 position;
    /// Where the food lies in its picture. Default: at the centre.
    std::optional<Vec2> foodAt;
    std::string_view oilPicture;
    /// Where, in the oil's picture, the steam rises.
    Vec2 steamAt;
    float steamScale;
  };
  /// A spice in the pan, and the point from which it is shaken.
  struct Seasoning {
    Node& layer;
    Vec2 at;
  };

  /// Adds the stove, the pan and its oil, and makes lighting the stove the first step.
  void addPan(const Pan& values);
  /// A layer of food, over all that the pan has so far.
  Sprite& addFood(std::string_view file, Appears appears);

  /// Two steps: the oil is poured, and as it begins to sizzle, the bowl that came in with it is emptied.
  void addOilAndBowlSteps(Pourer& bottle, std::string_view bowlVoice, IngredientBowl& bowl, Node& fills);
  void addBowlStep(const Arrival& arrival, IngredientBowl& bowl, Node& fills);
  /// Three steps. The salt shaker has come in with the step before; the other two shakers are the next tools.
  void addSpiceSteps(Shaker& saltShaker, const Seasoning& salt, const Seasoning& pepper, const Seasoning& paprika);
  /// A stir of `mixture` with the next tool, a spatula. The scene adds its ingredients and stages.
  StirChain::Values spatulaStir(Sprite& mixture);
  /// Two steps: the next tool, a lid, goes on while the food cooks, and is tapped off again.
  void addLidSteps(KitchenClock::Change change);

  Sprite* oilLayer = nullptr;

 private:
  Rect overPan() const { return workTarget(285, 440, 150, 150); }

  Sprite* pan = nullptr;
  std::optional<Vec2> foodAt;
};

}  // namespace whisk
