#pragma once

#include "game/common/board.h"
#include "game/common/sounds.h"

/// The movements and rewards that all scenes share. Each starts actions on its node and returns at once.
namespace whisk {

enum class ScreenSide { Left = 1, Right = 2, Bottom = 3, Top = 4 };

/// Parks a node beyond a side of the screen, at once.
void CommonExitEffect(Node& node, ScreenSide side);
/// Brings a parked node back. It is in place after 1.2 s.
void CommonEntryEffect(Node& node, ScreenSide side, bool bounce);
/// Slides a node off the screen, to where it would be parked, in 0.8 s.
void CommonExitWithEffect(Node& node, ScreenSide side);

/// An idle bob, for ever.
void EffectMove(Node& node);
/// The pop of an ingredient that has just landed: 0.9 s.
void EffectUsedScale(Node& node);
/// That pop, as part of a longer sequence.
Action popIn();
/// The wobble of something being stirred, for ever.
void EffectSpoon(Node& node);
/// Stops all that a node does and gives it its full size again.
void EffectSpoonStop(Node& node, bool rebob);
/// A jelly squash of 1 s that ends at the usual scale, and one that ends at one and a half times that.
void JallyEffet(Node& node);
void JallyEffet1(Node& node);
/// Goes to one scale and then to another, taking `seconds` each way.
Action pulse(float seconds, Scale out, Scale back);

/// A particle system that looks the same size on every screen, whether its parent is a layer or a scaled sprite.
Particles& addBurst(Node& parent, std::string_view file, Vec2 point);
/// Stars over everything, with a chime.
Particles& starBurst(Node& parent, Vec2 point);
/// The reward for a finished task: stars, a chime and a praise.
void Particle(Node& parent, Vec2 point);

/// For an upturned bottle: twice to `down`, with its stream and its sound, and in silence to `up`. Takes 1 s.
Action shakeTwice(Particles& stream, Vec2 down, Vec2 up);
/// Shakes a bottle over `pourPoint` until `target` has faded in, rewards the player and sends the bottle away by way
/// of `home`. Returns how long all that takes.
float BottleUsed(Node& bottle, Vec2 pourPoint, Particles& stream, Node& target, Vec2 home);

}  // namespace whisk
