#pragma once

#include "game/scenes/steps/chain_drag.h"

/// What more than one of the donut scenes needs.
namespace whisk {

/// A donut in a small bowl, in the pan or on the spatula.
Sprite& addSmallDonut(Node& parent, std::string_view file, Vec2 point, int z);

/// Where the two donuts lie in their bowl.
inline constexpr std::array<Vec2, 2> kDonutsInBowl{{{101, 142}, {138, 99}}};

/// Makes a bottle or box stay closed while it is carried, and open only to pour.
void keepClosed(Tool& tool);

/// Five drops fall from the vanilla bottle.
class VanillaDrops : public ChainDrag {
 public:
  struct Values {
    VanillaBottle& bottle;
    Node& fills;
    Rect target;
    Pose pose;
  };
  VanillaDrops(ChainStepScene& owner, const Values& given);

 private:
  void use() override;

  const Values values;
};

/// One of the pieces in a bowl is taken out of it. A larger stand-in follows the finger in its place.
class PieceChain : public ChainDrag {
 public:
  Nodes handles() const override;

 protected:
  /// `inBowl` are in the order in which a touch tests them.
  PieceChain(ChainStepScene& owner, Tool& standIn, Tool& from, Nodes inBowl, Rect rectangle);

  /// Whether a piece is still to be taken.
  virtual bool waits(const Node& piece) const { return piece.visible; }

  void hint() override { scene.hintOver(bowl.rest); }
  void begin(Node& handle, Vec2 point) override;
  void release() override;

  Tool& bowl;

 private:
  const Nodes pieces;
  Node* picked = nullptr;
};

}  // namespace whisk
