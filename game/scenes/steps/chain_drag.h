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
  /// Where the finger has to go, which for a tool with a tip is some way beside its goal.
  Rect target() const override;
  const Node* held() const override { return &tool; }

 protected:
  ChainDrag(ChainStepScene& owner, Tool& dragged, Rect rectangle)
      : ChainGesture(owner, dragged), tool(dragged), dropRect(rectangle) {}

  /// What the tool has to meet.
  virtual Rect goal() const { return dropRect; }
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

  bool onTarget() const { return meets(goal()); }
  bool meets(Rect area) const { return workingPart().intersects(area); }
  static Action poseAt(Vec2 point, Pose pose, float tilt);
  Action jumpHome() const { return jumpTo(0.5f, scene.homePosition, 150); }
  /// Sends a tool that was let go home, with touches off until it is there.
  void fallBack();
  /// The end of most chains: stars, the tool rights itself, jumps home and leaves, and the next step arrives.
  void putAway(float nextAfter);

  Tool& tool;
  int heldZ = scene.heldZ;
  /// Off for a bottle or box that stays closed while it is carried.
  bool opensWhenHeld = true;
  /// The only part that does any work, measured from the tool's lower left corner. Default: all of it.
  std::optional<Rect> tip;

 private:
  Rect workingPart() const;

  const bool squashes = scene.squashes;
  const Rect dropRect;
};

/// Something is taken out of a bowl, which stays where it is. A stand-in, unseen until then, follows the finger.
class ChainCarry : public ChainDrag {
 public:
  Nodes handles() const override { return {bowl}; }

 protected:
  ChainCarry(ChainStepScene& owner, Tool& standIn, Tool& from, Rect rectangle);

  /// Shows the bowl without the thing, or with it again.
  virtual void showTakenOut(bool out) = 0;

  void hint() override { scene.hintOver(bowl.rest); }
  void begin(Node& handle, Vec2 point) override;
  void release() override;

  Tool& bowl;
  /// From letting go until the thing is back in the bowl, and until the hand shows it again.
  float backAfter = 0.7f;
  float hintAgainAfter = 0.6f;
};

}  // namespace whisk
