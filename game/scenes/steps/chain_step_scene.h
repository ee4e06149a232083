#pragma once

#include "game/scenes/steps/step_scene.h"

namespace whisk {

class ChainGesture;

/// How a step of a `ChainStepScene` arrives.
struct Arrival {
  std::string_view voice;
  /// Runs first.
  std::function<void()> prepare;
  /// The tools that come in from the right; the first may bounce.
  Tools enter;
  bool bounce = true;
  /// Until the voice and the hint. Default: 1.5 s if tools come in, else 0.1 s.
  std::optional<float> hintAfter;
  /// From the hint until touches come on. None: the step leaves them as they are.
  std::optional<float> touchesAfter = 0.1f;
};

/// A cooking scene in which each gesture is a chain of actions that ends by letting the next step arrive. A step's
/// tool may be taken from its arrival on, whenever touches are on, even while it still slides in.
class ChainStepScene : public StepScene {
 public:
  /// The reduced form leaves out the extra banner request and does not watch for a closing popup.
  enum class Form { Full, Reduced };

  void setUp() override;

  /// Where the stars of a finished task burst.
  Vec2 starPoint;
  /// Where the hand points while a tool is held.
  Vec2 dropHint = workArea(315, 401);
  /// For the steps added from now on: the z of a held tool, and whether one that was let go squashes as it lands.
  int heldZ = 20;
  bool squashes = true;

  /// A rectangle of the board that a tool must meet over the food. On a wide screen the stretched board carries it away
  /// from the food, so it also covers its place in the work area.
  Rect workTarget(float x, float y, float width, float height) const;
  /// Where a bowl is emptied from.
  Vec2 bowlPoint() const { return workArea(341, 647); }

  /// Switches touches off, and on again after a time.
  void TouchOff(float seconds);
  void hintOver(Vec2 thing) { ArrowMove(thing + board(0, 100)); }
  /// Stars at the star point, with a praise.
  void DelayParticle() { Particle(*this, starPoint); }
  /// Lets the next step arrive after a time; after the last step, ends the scene.
  void goOnAfter(float seconds);

 protected:
  explicit ChainStepScene(const Staging& values, Form shape = Form::Full) : StepScene(values), form(shape) {}

  template <class G>
  void addStep(Arrival arrival, typename G::Values values) {
    arrivals.push_back(std::move(arrival));
    gestures.push_back(std::make_unique<G>(*this, std::move(values)));
  }

  /// The next tool, parked for the upper and the lower rest point in turn.
  template <class T = Tool, class... Arguments>
  T& addTool(Arguments&&... arguments) {
    return addParked<T>(toolCount++ % 2 == 0 ? upperRest : lowerRest, 5, std::forward<Arguments>(arguments)...);
  }
  Shaker& addSaltShaker() { return addTool<Shaker>(Spice{"salt"}, Shaker::kSaltNozzle); }
  Shaker& addPepperShaker() { return addTool<Shaker>(Spice{"pepper", "p_pepperParical.png"}, Shaker::kSpiceNozzle); }

  Vec2 upperRest = board(722, 562);
  Vec2 lowerRest = board(722, 302);
  /// From the set-up until touches come on, and until the first step arrives.
  float openingLock = 2.5f;
  float openingDelay = 1.0f;

 private:
  void arrive();

  const Form form;
  std::vector<Arrival> arrivals;
  int toolCount = 0;
};

/// A gesture of a `ChainStepScene`. Its chain ends with the scene's `goOnAfter`.
class ChainGesture : public Gesture {
 public:
  /// Shows the player what to touch. Not called once the player has begun.
  virtual void hint() = 0;

 protected:
  ChainGesture(ChainStepScene& owner, Node& marked) : Gesture(marked), scene(owner) {}

  ChainStepScene& scene;
};

}  // namespace whisk
