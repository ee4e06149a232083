#pragma once

#include "game/scenes/steps/chain_drag.h"

/// What more than one of the donut scenes needs.
namespace whisk {

/// A donut in a small bowl, in the pan or on the spatula.
Sprite& addSmallDonut(Node& parent, std::string_view file, Vec2 point, int z);

/// Where the two donuts lie in their bowl.
inline constexpr std::array<Vec2, 2> kDonutsInBowl{{{101, 142}, {138, 99}}};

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

/// The thing to be carried is whichever of several pieces in the bowl the player touches.
class PieceChain : public ChainCarry {
 public:
  Nodes handles() const override;

 protected:
  /// `inBowl` are in the order in which a touch tests them.
  PieceChain(ChainStepScene& owner, Tool& standIn, Tool& from, Nodes inBowl, Rect rectangle)
      : ChainCarry(owner, standIn, from, rectangle), pieces(std::move(inBowl)) {}

  /// Whether a piece is still to be taken.
  virtual bool waits(const Node& piece) const { return piece.visible; }

 private:
  void begin(Node& handle, Vec2 point) override;
  void showTakenOut(bool out) override { picked->visible = !out; }

  const Nodes pieces;
  Node* picked = nullptr;
};

}  // namespace whisk
