#pragma once

#include "game/common/effects.h"

namespace whisk {

using Nodes = std::vector<std::reference_wrapper<Node>>;

/// A picture that a mixture takes when so many stirs have been counted before this one.
struct Stage {
  int count;
  std::string_view picture;
};

/// What the player has to do in one step, and all that follows from it.
///
/// A gesture can only be begun while it is armed, and beginning disarms it. So whatever switches a scene's touches on
/// (a late timer, a closing popup), a gesture runs once and a step ends once.
class Gesture {
 public:
  /// `marked` carries the tag that says whether the gesture is armed.
  explicit Gesture(Node& marked) : subject(marked) {}
  virtual ~Gesture() = default;

  bool armed() const { return subject.tag == ArmedTag; }
  void arm() { subject.tag = ArmedTag; }
  void disarm() { subject.tag = UsedTag; }

  /// What a finger may come down on, in the order of testing.
  virtual Nodes handles() const { return {subject}; }
  /// Where, on the screen, a dragged thing has work to do.
  virtual Rect target() const { return {}; }
  /// What follows the finger once the gesture has begun; none for a tap.
  virtual const Node* held() const { return nullptr; }

  /// A finger has come down on a handle. A gesture that sets the scene's `isDragging` hears the rest of the touch.
  virtual void begin(Node& handle, Vec2 point) = 0;
  virtual void drag(Vec2 /*point*/) {}
  /// The finger was lifted too early.
  virtual void release() {}

 protected:
  Node& subject;
};

}  // namespace whisk
