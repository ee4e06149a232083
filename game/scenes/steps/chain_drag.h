#pragma once

#include "game/scenes/steps/chain_step_scene.h"

namespace whisk {

/// How a dropped tool gets to the point from which it pours.
struct Pose {
  float seconds;
  float height;
};
inline constexpr Pose kLeap{1.0f, 100};
inline constexpr Pose kHop{0.5f, 100};
inline constexpr Pose kGlide{0.5f, 0};

/// A tool that follows the finger until it meets its rectangle, and jumps home if it is let go before.
class ChainDrag : public ChainGesture {
 public:
  Rect target() const override { return dropRect; }

 protected:
  ChainDrag(ChainStepScene& owner, Tool& dragged, Rect rectangle)
      : ChainGesture(owner, dragged), tool(dragged), dropRect(rectangle) {}

  /// The tool has been dropped on the target.
  virtual void use() {}
  /// The tool has been picked: the hand shows where it goes.
  virtual void taken() { scene.ArrowMove(scene.dropHint); }
  /// A tool that was let go is home again.
  virtual void returned() { hint(); }

  void hint() override { scene.hintOver(tool.rest); }
  void begin(Node& handle, Vec2 point) override;
  void drag(Vec2 point) override;
  void release() override;

  bool onTarget() const { return tool.bounds().intersects(dropRect); }
  static Action poseAt(Vec2 point, Pose pose, float tilt);
  Action jumpHome() const { return jumpTo(0.5f, scene.homePosition, 150); }
  /// The end of most chains: stars, the tool rights itself, jumps home and leaves, and the next step arrives.
  void putAway(float nextAfter);

  Tool& tool;
  int heldZ = scene.heldZ;
  bool squashes = scene.squashes;

 private:
  const Rect dropRect;
};

}  // namespace whisk
