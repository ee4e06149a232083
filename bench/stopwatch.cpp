#include "bench/stopwatch.h"

#include <GLES2/gl2.h>

#include <thread>

#include "bench/meters.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kChangeFrames = 32;
/// By then the new scene has been drawn. Not waiting any more saves a quarter of a minute, and can only hurt the game.
constexpr int kPacedFrames = 18;
/// Prime, so that the samples do not keep step with an animation.
constexpr int kFramesPerSample = 59;
constexpr int kFramesPerUntimedSample = 127;
/// A floor frame costs about as much as a scene's frame. One after every second sample keeps the run short, and still
/// gives each scene a handful.
constexpr std::size_t kSamplesPerFloor = 2;

void draw() {
  runtime().draw();
  glFinish();
}

std::set<std::string> picturesOnStage() {
  std::set<std::string> pictures;
  director().runningScene()->forEach([&](Node& node) {
    if (const auto* sprite = dynamic_cast<Sprite*>(&node)) pictures.insert(sprite->picture());
  });
  return pictures;
}

}  // namespace

Stopwatch::Stopwatch(test::Rig& played) : rig(played) {
  rig.beforeFrame = [this] { beginFrame(); };
  rig.afterFrame = [this] { endFrame(); };
}

void Stopwatch::drawFor(double seconds) {
  for (const double end = rig.now + seconds; rig.now < end; draw()) rig.step();
}

void Stopwatch::beginFrame() {
  eventsBefore = rig.events.size();
  frameStart = clockSeconds();
}

void Stopwatch::endFrame() {
  noteNewScene();
  if (!timing || !scene) {
    if (frame % kFramesPerUntimedSample == 0) draw();
  } else if (frame < kChangeFrames) {
    timeChange();
  } else {
    timePlay();
  }
  ++frame;
}

void Stopwatch::noteNewScene() {
  const auto event =
      std::ranges::find(rig.events.begin() + eventsBefore, rig.events.end(), "scene", &test::Event::kind);
  if (event == rig.events.end()) return;
  scene = &scenes[event->detail];
  if (timing) scene->changes.emplace_back();
  frame = 0;
}

void Stopwatch::timeChange() {
  draw();
  Change& change = scene->changes.back();
  change.longestFrame = std::max(change.longestFrame, elapsed());
  if (frame + 1 == kChangeFrames) change.pictures = picturesOnStage();
  if (frame < kPacedFrames) std::this_thread::sleep_for(std::chrono::duration<double>(test::Rig::kFrame - elapsed()));
}

void Stopwatch::timePlay() {
  const int phase = (frame - kChangeFrames) % kFramesPerSample;
  if (phase == 0) {
    draw();
    scene->frames.push_back(elapsed());
  } else if (phase == 1) {
    scene->updates.push_back(elapsed());
  }
  scene->longestFrame = std::max(scene->longestFrame, elapsed());
  // After the update, which should find the caches as the game's drawing left them.
  if (phase == 1 && (scene->frames.size() - 1) % kSamplesPerFloor == 0) scene->floors.push_back(timeFloor());
}

double Stopwatch::elapsed() const { return clockSeconds() - frameStart; }

}  // namespace bench
