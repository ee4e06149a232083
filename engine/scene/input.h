#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/scene/layer.h"

namespace engine {

/// Collects what the player does and hands it to a scene once a frame. Points are pixels from the lower left.
class Input {
 public:
  void touchDown(int finger, Vec2 point);
  /// A finger's moves within one frame count as one.
  void touchMove(int finger, Vec2 point);
  void touchUp(int finger, Vec2 point);
  /// Ends every touch where it is, as when the window loses the focus. No button fires.
  void cancelTouches();
  void keyUp();

  /// Delivers what has been collected, for as long as the director takes input; the rest is dropped.
  void deliver();

 private:
  enum class Kind { Down, Move, Up, Cancel, Key };
  struct Event {
    Kind kind;
    int finger = 0;
    Vec2 point;
  };

  bool offerToControls(Scene& scene, const Event& event);
  void followControls(Scene& scene, const Event& event);
  void tellLayers(Scene& scene, const Event& event);

  std::vector<Event> events;
  std::map<int, Vec2> fingersDown;
  std::set<int> claimed;
};

}  // namespace engine
