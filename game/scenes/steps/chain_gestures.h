#pragma once

#include "game/scenes/steps/chain_drag.h"

/// The gestures that the `ChainStepScene`s share. In each, `fills` is the layer of food that the gesture brings about,
/// `target` the rectangle that the tool must meet, and `at` the point from which it pours.
namespace whisk {

/// A bottle or jug pours for as long as its layer grows.
class PourChain : public ChainDrag {
 public:
  struct Values {
    Pourer& tool;
    Node& fills;
    Rect target;
    Vec2 at;
    bool opensWhenHeld = true;
    /// Runs as the stream ends.
    std::function<void()> poured;
  };
  PourChain(ChainStepScene& owner, Values given)
      : ChainDrag(owner, given.tool, given.target), values(std::move(given)) {
    opensWhenHeld = values.opensWhenHeld;
  }

 private:
  void use() override;

  const Values values;
};

/// A bag pours its powder for 2.5 s.
class BagChain : public ChainDrag {
 public:
  struct Values {
    Pourer& bag;
    Node& fills;
    Rect target;
    Vec2 at;
    Pose pose = kLeap;
    bool opensWhenHeld = true;
  };
  BagChain(ChainStepScene& owner, const Values& given) : ChainDrag(owner, given.bag, given.target), values(given) {
    opensWhenHeld = values.opensWhenHeld;
  }

 private:
  void use() override;

  const Values values;
};

/// A bowl stays upright over the food while its content slides out.
class BowlChain : public ChainDrag {
 public:
  struct Values {
    IngredientBowl& bowl;
    Node& fills;
    Rect target;
    Pose pose = kLeap;
    /// From the end of the slide to the next step.
    float nextAfter = 1.2f;
    /// Runs at the end of the slide.
    std::function<void()> landed;
  };
  BowlChain(ChainStepScene& owner, const Values& given) : ChainDrag(owner, given.bowl, given.target), values(given) {}

 private:
  void use() override;

  const Values values;
};

/// A shaker is shaken twice.
class ShakerChain : public ChainDrag {
 public:
  struct Values {
    Shaker& shaker;
    Node& fills;
    Rect target;
    Vec2 at;
    bool opensWhenHeld = false;
    /// From the shaker's leaving to the next step.
    float nextAfter = 0;
  };
  ShakerChain(ChainStepScene& owner, const Values& given)
      : ChainDrag(owner, given.shaker, given.target), values(given) {
    opensWhenHeld = values.opensWhenHeld;
  }

 private:
  void use() override;

  const Values values;
};

/// The player stirs until the mixture has passed its last stage. Every move over the target counts.
class StirChain : public ChainDrag {
 public:
  struct Values {
    Tool& tool;
    Sprite& mixture;
    /// The layers that turn with the mixture and that it replaces at its first stage.
    Nodes ingredients;
    std::vector<Stage> stages;
    Rect target;
    /// The box within which the tool follows the finger, and where it waits on the food.
    Rect reach = Rect::between(board(246, 332), board(529, 642));
    Vec2 spot = board(397, 477);
    /// The layer that wobbles (default: the mixture), and whether it bobs when it is left in peace.
    Node* wobbles = nullptr;
    bool rebob = false;
    /// Run at the first stage and at the last.
    std::function<void()> blended;
    std::function<void()> stirred;
    /// From the tool's leaving to the next step.
    float nextAfter = 1.0f;
  };
  StirChain(ChainStepScene& owner, Values given);

  Rect target() const override { return values.reach; }

 protected:
  /// One move has been made over the target. Returns whether the stir is done.
  virtual bool count();

  const Values values;

 private:
  void hint() override;
  void taken() override;
  void drag(Vec2 point) override;
  void release() override;
  void returned() override;
  void stopWobbling();

  Node& wobbler;
  const Vec2 wobblerPlace;
  int stirCount = 0;
  SoundId stirSoundId = SoundId::None;
};

}  // namespace whisk
