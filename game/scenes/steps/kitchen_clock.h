#pragma once

#include "game/scenes/steps/gesture.h"

namespace whisk {

/// The dimmed screen and the alarm clock that show time passing while food rests or cooks. Both start hidden.
class KitchenClock {
 public:
  /// The layers that fade in and out, over 4 s, while the clock runs.
  struct Change {
    Nodes appear;
    Nodes vanish;
  };

  KitchenClock(Node& scene, int dimZ, int clockZ);

  /// Dough rests for 7.1 s.
  Action rest(Change change) const;
  /// A covered pan cooks for 7.9 s.
  Action cook(Change change) const;

 private:
  Action tick(Change change) const;
  Action ring() const;

  Sprite& dimSprite;
  Skeleton& clockSkeleton;
};

}  // namespace whisk
