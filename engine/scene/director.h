#pragma once

#include <memory>
#include <vector>

#include "engine/scene/layer.h"

namespace engine {

/// Runs one scene at a time and fades from one to the next.
class Director {
 public:
  explicit Director(Size screen) : visibleSize(screen) {}

  /// The whole screen, in pixels.
  const Size visibleSize;
  /// The time from frame to frame that the game asks of the frame loop.
  double frameInterval = 1.0 / 60;
  /// While this is off, no time passes and nothing is drawn.
  bool framesRunning = true;

  /// Takes effect between updates. During a fade, through black, both scenes run and neither gets input.
  void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0);
  /// The scene on stage, or the one that is fading in; null before the first.
  Scene* runningScene() const { return current.get(); }
  bool takesInput() const { return current && !leaving && !next; }

  /// Asks the frame loop to close the game.
  void end() { ending = true; }
  bool ended() const { return ending; }

  void releaseScenes();
  void update(double seconds);
  void draw(Renderer& renderer) const;
  /// Keeps a node that has left the tree until nothing in this frame can refer to it.
  void retire(std::unique_ptr<Node> node) { retired.push_back(std::move(node)); }

 private:
  void startNextScene();
  /// The pictures that only it has used go with it.
  void releaseLeaving();
  void releaseRetired();

  std::unique_ptr<Scene> current;
  std::unique_ptr<Scene> leaving;
  std::unique_ptr<Scene> next;
  float nextFade = 0;
  float fade = 0;
  /// From 0 to 1; the screen is black, and the scenes change places, at one half.
  double fadeProgress = 0;
  std::vector<std::unique_ptr<Node>> retired;
  bool ending = false;
};

}  // namespace engine
