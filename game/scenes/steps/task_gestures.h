#pragma once

#include "game/scenes/steps/task_drag.h"

/// The gestures that the `TaskStepScene`s share. In each, `fills` is the layer of food that the gesture brings about.
namespace whisk {

/// A bowl hops onto the rim and its content slides in.
class BowlPour : public TaskDrag {
 public:
  struct Values {
    IngredientBowl& bowl;
    Node& fills;
    /// Default: over the mixing bowl.
    std::optional<Vec2> at;
    Depths depths{15, 5, 5};
    /// How the layer arrives, and what the stars burst over (default: the mixing bowl).
    Action arrival = popIn();
    Node* stars = nullptr;
  };
  BowlPour(TaskStepScene& owner, Values given) : TaskDrag(owner, given.bowl, given.depths), values(std::move(given)) {}

 private:
  void use() override;

  const Values values;
};

/// A bag, bottle or jug is tilted for 2.5 s.
class TiltPour : public TaskDrag {
 public:
  /// The tilt, and the waits before and after the tool leaves.
  struct Manner {
    float tilt;
    float beforeLeaving;
    float afterLeaving;
  };
  static constexpr Manner kBag{-75, 0.2f, 1.0f};
  static constexpr Manner kBottle{-80, 0.5f, 0};

  struct Values {
    Pourer& tool;
    Node& fills;
    Vec2 at;
    Manner manner = kBag;
    float fillsAfter = 0.3f;
    float fillsIn = 2.5f;
    Depths depths;
    /// Default: the mixing bowl.
    Node* stars = nullptr;
  };
  TiltPour(TaskStepScene& owner, const Values& given) : TaskDrag(owner, given.tool, given.depths), values(given) {}

 private:
  void use() override;

  const Values values;
};

/// Five drops fall from the vanilla bottle.
class VanillaDrip : public TaskDrag {
 public:
  struct Values {
    VanillaBottle& bottle;
    Node& fills;
    Vec2 at;
  };
  VanillaDrip(TaskStepScene& owner, const Values& given) : TaskDrag(owner, given.bottle), values(given) {}

 private:
  void use() override;

  const Values values;
};

/// A shaker is turned over and shaken twice.
class ShakerPour : public TaskDrag {
 public:
  struct Values {
    Shaker& shaker;
    Node& fills;
    Vec2 pourPoint;
    Depths depths{15, 5};
  };
  ShakerPour(TaskStepScene& owner, const Values& given) : TaskDrag(owner, given.shaker, given.depths), values(given) {}

 private:
  void use() override;

  const Values values;
};

/// Eggs are carried from their bowl one by one, knocked on the rim and emptied.
class EggCrack : public PieceCarry {
 public:
  struct Yolk {
    Node& layer;
    /// Where the shell is opened.
    Vec2 at;
  };
  struct Values {
    Tool& bowl;
    /// In the order in which a touch tests them.
    Nodes eggs;
    /// In the order of cracking, whichever egg is taken.
    std::vector<Yolk> yolks;
  };
  EggCrack(TaskStepScene& owner, Values given);

 private:
  void hint() override;
  void use() override;

  Tool& bowl;
  const std::vector<Yolk> yolks;
};

/// The player stirs until the mixture, which takes the place of the layers beneath it, has passed its last stage.
/// A stir counts at most every half second.
class Stir : public TaskDrag {
 public:
  struct Values {
    Tool& tool;
    Sprite& mixture;
    std::vector<Stage> stages;
    /// Of the work area: where the tool first comes to rest on the bowl.
    Vec2 spot{424, 424};
    /// The box within which it follows the finger.
    Rect reach = Rect::between(board(246, 332), board(529, 642));
  };
  Stir(TaskStepScene& owner, Values given);

 protected:
  enum class Moment { Arrived, Gripped, Stirring, Released, Done };
  /// Gives the tool its look for a moment of the gesture.
  virtual void dress(Moment moment);

 private:
  void enter(float hintAfter) override;
  void begin(Node& handle, Vec2 point) override;
  void drag(Vec2 point) override;
  void release() override;
  void count();
  void settle(Moment moment);

  const Values values;
};

}  // namespace whisk
