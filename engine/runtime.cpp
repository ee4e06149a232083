/*
 * Joins the engine's parts under one global instance and drives them frame by frame. An update
 * runs posted work, then delivers input, then lets the director pass time; drawing uploads
 * pictures before it renders. The queue of posted work lives outside the instance, so work can be
 * posted before a runtime exists.
 */
#include "engine/runtime.h"

#include <cassert>
#include <mutex>
#include <utility>

#include "engine/graphics/picture_cache.h"
#include "engine/graphics/renderer.h"

namespace engine {
namespace {

constexpr double kLongestFrame = 1.0 / 15;

Runtime* instance = nullptr;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> takePosted() {
  // The queue is emptied under the lock but run outside it, so work may post more, which waits for
  // the next update.
  const std::scoped_lock lock(postedMutex);
  return std::exchange(posted, {});
}

}  // namespace

Runtime::Runtime(Platform given)
    : platform(std::move(given)),
      random(platform.seed),
      settings(platform.writableFolder / "settings.json"),
      renderer(std::make_unique<Renderer>(platform.screen)),
      pictures(std::make_unique<PictureCache>(platform.assetFolder, platform.prefetch)),
      director(platform.screen) {
  assert(!instance);
  instance = this;
}

Runtime::~Runtime() {
  director.releaseScenes();  // Their nodes may still need the runtime as they go.
  instance = nullptr;
}

void Runtime::update(double seconds) {
  // Comes before the check, so posted work can switch the frames on again.
  for (const auto& work : takePosted()) work();
  if (!director.framesRunning) return;
  input.deliver();
  director.update(std::min(seconds, kLongestFrame));
}

void Runtime::draw() {
  if (!director.framesRunning) return;
  pictures->uploadSome();
  director.draw(*renderer);
}

bool runtimeExists() { return instance != nullptr; }

Runtime& runtime() {
  assert(instance);
  return *instance;
}

void purgePictures() { runtime().pictures->purge(); }

void post(std::function<void()> work) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(work));
}

}  // namespace engine
