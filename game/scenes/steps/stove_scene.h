#pragma once

#include "game/scenes/steps/chain_gestures.h"
#include "game/scenes/steps/kitchen_clock.h"

namespace whisk {

/// A stove with a flame and a sliding knob. The knob has `MarkOpacity` once it has been switched on.
class Stove : public Sprite {
 public:
  Stove();

  Sprite& flame;
  Sprite& knob;
  Sprite& knobHint;
};

/// A tap on the knob lights the stove; the next such step puts it out.
class StoveKnob : public ChainGesture {
 public:
  struct Values {
    Stove& stove;
    /// Runs at the tap.
    std::function<void()> turned;
  };
  StoveKnob(ChainStepScene& owner, Values given) : ChainGesture(owner, given.stove.knob), values(std::move(given)) {}

 private:
  void hint() override { values.stove.knobHint.visible = true; }
  void begin(Node& handle, Vec2 point) override;

  const Values values;
};

/// The lid goes on the pan, and the food cooks under the clock.
class LidChain : public ChainDrag {
 public:
  struct Values {
    Tool& lid;
    Rect target;
    Vec2 at;
    KitchenClock::Change change;
  };
  LidChain(ChainStepScene& owner, Values given)
      : ChainDrag(owner, given.lid, given.target), values(std::move(given)), clock(owner, 60, 70) {}

 private:
  void use() override;

  const Values values;
  const KitchenClock clock;
};

/// A tap takes the lid off again.
class LidOff : public ChainGesture {
 public:
  struct Values {
    Tool& lid;
    Vec2 hintAt;
  };
  LidOff(ChainStepScene& owner, const Values& given)
      : ChainGesture(owner, given.lid), lid(given.lid), lidHint(addTapHand(owner, given.hintAt, 50)) {}

 private:
  void hint() override { lidHint.visible = true; }
  void begin(Node& handle, Vec2 point) override;

  Tool& lid;
  Sprite& lidHint;
};

/// A scene that begins with lighting the stove and ends with putting it out.
class StoveScene : public ChainStepScene {
 protected:
  using ChainStepScene::ChainStepScene;

  /// Adds the stove and a pan that slides onto it from the left, and makes lighting it the first step.
  Sprite& addStoveWith(std::string_view panFile, Vec2 panPosition);
  /// Makes putting the stove out the last step. The sizzling ends with the flame.
  void addStoveOff(const Arrival& arrival);

  /// Bubbles in the middle of a layer of oil, and steam from a point of the food. Both wait for `startSizzling`.
  void addBubbles(Node& oil, float scale) { addVapour(oil, "fry_oil.plist", oil.centre(), scale, 5); }
  void addSteam(Node& food, Vec2 point, float scale) { addVapour(food, "smoke1.plist", point, scale, 20); }
  void startSizzling();
  void stopSizzling();

  /// The box within which the spatula follows the finger.
  Rect spatulaReach() const { return Rect::between(workArea(269, 463), workArea(442, 640)); }

  Stove* stove = nullptr;
  /// Whether touches go off as the stove is lit, until the next step switches them on.
  bool lightingLocksTouches = false;

 private:
  void addVapour(Node& layer, std::string_view file, Vec2 point, float scale, int z);

  std::vector<std::reference_wrapper<Particles>> vapours;
};

}  // namespace whisk
