/*
 * Owns the scene on stage, the one fading out and the one requested, and moves them along once per
 * update. Removed nodes and the scene that has faded out are freed after time has passed, when no
 * action is still running on them.
 */
#include "engine/scene/director.h"

#include <utility>

#include "engine/graphics/renderer.h"
#include "engine/runtime.h"

namespace engine {

void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
  next = std::move(scene);
  nextFade = fadeSeconds;
}

void Director::releaseScenes() {
  releaseRetired();
  leaving.reset();
  current.reset();
  next.reset();
  releaseRetired();
}

void Director::releaseRetired() {
  // A node's farewell may retire others.
  while (!retired.empty()) std::exchange(retired, {});
}

void Director::update(double seconds) {
  startNextScene();
  std::vector<Node*> scenes;
  if (leaving) scenes.push_back(leaving.get());
  if (current) scenes.push_back(current.get());
  Node::passTime(scenes, seconds);

  if (leaving) fadeProgress += seconds / fade;
  if (fadeProgress >= 1) releaseLeaving();
  releaseRetired();
  startNextScene();
}

void Director::startNextScene() {
  if (!next) return;
  // A request in mid-fade goes on from the present darkness, and from the scene that the player sees.
  if (!leaving || fadeProgress >= 0.5) {
    // Mirrors the progress to keep the darkness: 0.75 and 0.25 are both half dark. Before the
    // midpoint the leaving scene stays in view, and the unseen current one is dropped instead.
    fadeProgress = leaving ? 1 - fadeProgress : 0;
    leaving = std::move(current);
  }
  current = std::move(next);
  fade = nextFade;
  if (fade <= 0) releaseLeaving();
}

void Director::releaseLeaving() {
  if (!leaving) return;
  leaving.reset();
  purgePictures();
}

void Director::draw(Renderer& renderer) const {
  const Scene* seen = leaving && fadeProgress < 0.5 ? leaving.get() : current.get();
  const double darkness = leaving ? 1 - std::abs(2 * fadeProgress - 1) : 0;
  renderer.drawFrame(seen, static_cast<float>(1 - darkness));
}

}  // namespace engine
