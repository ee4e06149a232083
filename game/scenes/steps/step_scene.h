#pragma once

#include "game/scenes/steps/gesture.h"
#include "game/scenes/steps/tools.h"

namespace whisk {

/// How a layer of food, unseen at first, will come into sight.
enum class Appears { ByGrowing, ByFading };

/// A layer of food in a bowl or pan, at a point of the vessel's picture or else at its centre.
Sprite& addLayer(Node& vessel, std::string_view file, Appears appears, std::optional<Vec2> point = {}, int z = 0);

/// How a cooking scene differs from the others before anything is put on its table.
struct Staging {
  struct Table {
    std::string_view picture = "bg_table1.png";
    float y = 402;
    int z = 0;
  };

  /// Its place in its dish, for `SubView`.
  int place;
  bool interstitial = false;
  bool banner = true;
  /// The board's x at which the work area stays where the stretched table puts it.
  float anchorLine = 324;
  Table table;
  int hintZ = 16;
};

/// A cooking scene: a table, a pointing hand, the panel, and a list of gestures that the player performs in turn.
/// `TaskStepScene` and `ChainStepScene` are the two ways of leading from one gesture to the next.
class StepScene : public Layer {
 public:
  virtual void setUp();

  /// Counts from 1; 0 before the first step.
  int currentStep = 0;
  /// Whether a picked tool follows the finger.
  bool isDragging = false;
  /// Where the held tool goes back to.
  Vec2 homePosition;
  Sprite* background = nullptr;
  Sprite* table = nullptr;

  /// The running step's gesture; null before the first step and after the last.
  Gesture* gesture() const;
  /// The finger that the held tool follows, while one is held.
  std::optional<int> holder() const { return isDragging ? heldBy : std::nullopt; }

  /// A point of the work area, which keeps its width on a wide screen.
  Vec2 workArea(float x, float y) const;
  Vec2 workArea(Vec2 point) const { return workArea(point.x, point.y); }
  Sprite& addProp(std::string_view file, Vec2 position, int z = 0);
  Sprite& addHiddenProp(std::string_view file, Vec2 position = {}, int z = 0);
  /// A tool that waits beyond the right edge until a step brings it in.
  template <class T = Tool, class... Arguments>
  T& addParked(Vec2 rest, int z, Arguments&&... arguments) {
    T& tool = whisk::addProp<T>(*this, rest, z, std::forward<Arguments>(arguments)...);
    tool.parkFor(rest);
    return tool;
  }

  void TouchStatus(bool on) { touchesOn = on; }
  /// Shows the pointing hand, bobbing at a point.
  void ArrowMove(Vec2 point, float rotation = 180);
  void hideHint() { hintHand->visible = false; }
  /// The held thing has reached its target: the finger lets go, and touches are off.
  void drop();

 protected:
  explicit StepScene(const Staging& values) : staging(values) {}

  /// Builds the scene's own sprites and lists its steps.
  virtual void addSprites() = 0;
  /// Switches touches on whenever a popup has closed.
  void checkSchedule();
  void DelayVocal(std::string_view voice);
  /// Offers the panel's next button.
  void finish();

  std::vector<std::unique_ptr<Gesture>> gestures;

 private:
  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;

  const Staging staging;
  /// The finger that the held thing follows: the one that began the gesture, or a later one that came down on the
  /// thing itself. Other fingers do nothing to it.
  std::optional<int> heldBy;
  Sprite* hintHand = nullptr;
  SettingPanel* panel = nullptr;
};

}  // namespace whisk
