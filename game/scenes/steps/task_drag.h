#pragma once

#include "game/scenes/steps/task_step_scene.h"

/// The ways of taking hold in a `TaskStepScene`: a tap, a dragged tool, and one of several pieces.
namespace whisk {

/// A tap on a target, at which a tapping hand points.
class TaskTap : public TaskGesture {
 public:
  struct Values {
    Node& target;
    Sprite& tapHand;
    /// Where the hand is put, if it is not already over the target.
    std::optional<Vec2> handAt;
    /// A tool that dips when the hand shows.
    Tool* beckons = nullptr;
    /// Ends with the scene's `nextStep()` or `hintAgain()`.
    std::function<void()> tapped;
  };
  TaskTap(TaskStepScene& owner, Values given) : TaskGesture(owner, given.target), values(std::move(given)) {}

 private:
  void hint() override;
  void begin(Node& handle, Vec2 point) override;

  const Values values;
};

/// The z that a tool takes when it is picked, dropped on its target, and let go elsewhere. None: it keeps its own.
struct Depths {
  std::optional<int> held;
  std::optional<int> dropped;
  std::optional<int> released;
};

/// A tool that follows the finger until it meets the drop zone, and glides home if it is let go before.
class TaskDrag : public TaskGesture {
 public:
  Rect target() const override { return scene.dropZone->bounds(); }
  const Node* held() const override { return &tool; }

 protected:
  enum class Job { ClosedPicture = 1, ToolLeaves = 4 };

  TaskDrag(TaskStepScene& owner, Tool& dragged, Depths zOrders = {})
      : TaskGesture(owner, dragged), tool(dragged), depths(zOrders) {}

  /// The tool has been dropped on the target.
  virtual void use() {}
  /// Where the hand points while the tool is held.
  virtual Vec2 dropHand() const { return scene.step().dropHand; }

  void hint() override;
  void begin(Node& handle, Vec2 point) override;
  void drag(Vec2 point) override;
  void release() override;

  bool onTarget() const { return tool.bounds().intersects(target()); }
  Action DelayTask(Job job);
  /// The usual end of a step: a wait, the tools leave, another wait, the next step.
  Action leaveAndGoOn(float beforeLeaving, float afterLeaving);

  Tool& tool;

 private:
  void goTo(std::optional<int> depth) { tool.z = depth.value_or(tool.z); }

  const Depths depths;
};

/// A drag that differs from others only in what happens at the drop.
class TaskDrop : public TaskDrag {
 public:
  struct Values {
    Tool& tool;
    Depths depths;
    bool beckons = true;
    /// Ends with the scene's `nextStep()`.
    std::function<void()> dropped;
  };
  TaskDrop(TaskStepScene& owner, Values given) : TaskDrag(owner, given.tool, given.depths), values(std::move(given)) {}

 private:
  void hint() override;
  void use() override { values.dropped(); }

  const Values values;
};

/// Pieces that are carried out of a bowl one by one, in any order. A stand-in follows the finger for each.
class PieceCarry : public TaskDrag {
 public:
  Nodes handles() const override;

 protected:
  /// `carriedPiece` and `z` are the stand-in's picture and depth.
  PieceCarry(TaskStepScene& owner, std::string carriedPiece, int z, Nodes all);

  void hint() override;
  void begin(Node& handle, Vec2 point) override;
  void release() override;

  /// Puts the stand-in at a point in place of a piece. If it is let go, it glides to `home`.
  void pickUp(Node& piece, Vec2 home, Vec2 point);
  /// Counts the piece that has just been dropped, and tells whether it was the last.
  bool countPiece() { return ++scene.stepProgress == std::ssize(pieces); }

  const Nodes pieces;

 private:
  Node* pickedPiece = nullptr;
};

}  // namespace whisk
