#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The root of what is on screen. Its space is the screen's, in pixels.
class Scene : public Node {};

/// One finger's touch: which finger it is, and where, in pixels from the lower left.
struct Touch {
  int finger = 0;
  Vec2 point;
};

/// A screen-wide node that hears the player. Every layer hears every touch that no control has claimed, the topmost
/// layer first, and each finger's moves and end; a layer that follows one finger tells them apart by `Touch::finger`.
class Layer : public Node {
 public:
  bool touchesOn = true;

  virtual void touchBegan(const Touch& /*touch*/) {}
  virtual void touchMoved(const Touch& /*touch*/) {}
  virtual void touchEnded(const Touch& /*touch*/) {}
  virtual void keyReleased() {}
};

}  // namespace engine
