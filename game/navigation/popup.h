#pragma once

#include "game/common/board.h"

namespace whisk {

/// A layer over a screen. It takes no touches away: whoever opens it keeps still until it has closed.
class Popup : public Layer {
 public:
  std::function<void()> whenClosed;

 protected:
  Sprite& addDim(int strength, int depth = 0) {
    Sprite& dim = addStretched(*this, "black_screen.png", board(512, 384), depth);
    dim.opacity = strength;
    return dim;
  }

  /// Signals the screen beneath and leaves it.
  void close() {
    RingIndex = PopupClosed;
    if (whenClosed) whenClosed();
    remove();
  }
};

}  // namespace whisk
