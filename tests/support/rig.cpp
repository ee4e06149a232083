/*
 * Drives the real engine frame by frame and stands in for its sound, shell and host. Input methods
 * record what the player does, hand it to the engine and step once; the engine's calls back into
 * the rig's overrides are recorded in the same list of events. Tests then read that list through
 * the query methods. The simulated clock moves only in the step, so event times depend on frames
 * run and not on the machine's speed.
 */
#include "tests/support/rig.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/graphics/renderer.h"

namespace engine::test {
namespace {

std::string describe(const char* phase, Vec2 point) {
  return std::string(phase) + ' ' + std::to_string(std::lround(point.x)) + ' ' + std::to_string(std::lround(point.y));
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "whisk-XXXXXX";
  // mkdtemp overwrites the six X's in place, so the name is the real folder's only after this
  // call.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder like " + name);
  path = name;
}

ScratchFolder::~ScratchFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

Rig::Rig(RigOptions options) : window(Window::offscreen(options.screen, options.context)) {
  // Log and host are redirected before the engine is built, so that whatever it says while
  // starting is recorded as well.
  redirectLog([this](std::string_view line) { record("log", std::string(line)); });
  installHost(this);
  if (options.assetFolder.empty()) options.assetFolder = WHISK_ASSET_FOLDER;
  if (options.realMixer) mixer = openAudio(options.assetFolder);
  engine.emplace(Platform{.screen = options.screen,
                          .assetFolder = options.assetFolder,
                          .writableFolder = options.writableFolder.empty() ? scratch.path : options.writableFolder,
                          .audio = mixer ? *mixer : static_cast<Audio&>(*this),
                          .shell = *this,
                          .seed = options.seed,
                          .prefetch = options.prefetch});
}

Rig::~Rig() {
  // The engine goes first, while the host and the log that it may still use are in place.
  engine.reset();
  installHost(nullptr);
  redirectLog({});
}

void Rig::step() {
  // Inside inOneFrame the input methods still call this, but the frame waits until all the input
  // has been given.
  if (gathering) return;
  if (beforeFrame) beforeFrame();
  // The clock moves before the update: a touch recorded at 0 is followed by effects of its frame
  // stamped 1/60.
  now += frameTime;
  engine->update(frameTime);
  if (afterFrame) afterFrame();
}

void Rig::advance(double seconds) {
  // Rounds to whole frames: at 1/60 s a frame, 0.5 s gives 30 steps, and 0.02 s, or 1.2 frames,
  // gives one.
  for (long frames = std::lround(seconds / frameTime); frames > 0; --frames) step();
}

bool Rig::runUntil(const std::function<bool()>& condition, double budgetSeconds) {
  const Budget budget(*this, budgetSeconds);
  // The condition is tested before the budget, so one that already holds costs no frame, and one
  // met by the last step still counts.
  while (!condition()) {
    if (budget.spent()) return false;
    step();
  }
  return true;
}

void Rig::touchDown(Vec2 point, int finger) {
  record("touch", describe("down", point));
  fingersDown.insert(finger);
  engine->input.touchDown(finger, point);
  step();
}

void Rig::touchMove(Vec2 point, int finger) {
  record("touch", describe("move", point));
  engine->input.touchMove(finger, point);
  step();
}

void Rig::touchUp(Vec2 point, int finger) {
  record("touch", describe("up", point));
  fingersDown.erase(finger);
  engine->input.touchUp(finger, point);
  step();
}

void Rig::pressKey() {
  record("key", "");
  engine->input.keyUp();
  step();
}

void Rig::inOneFrame(const std::function<void()>& act) {
  gathering = true;
  act();
  gathering = false;
  step();
}

void Rig::tap(Vec2 point) {
  touchDown(point);
  touchUp(point);
}

bool Rig::screenshot(const std::filesystem::path& file) {
  engine->draw();
  return engine->renderer->saveScreenshot(file);
}

std::vector<Sprite*> Rig::sprites(std::string_view picture) const {
  std::vector<Sprite*> found;
  director().runningScene()->forEach([&](Node& node) {
    auto* candidate = dynamic_cast<Sprite*>(&node);
    if (candidate && candidate->picture() == picture) found.push_back(candidate);
  });
  return found;
}

Sprite& Rig::sprite(std::string_view picture) const {
  const auto found = sprites(picture);
  if (found.empty()) throw std::runtime_error("no sprite shows " + std::string(picture));
  // The traversal runs from back to front, so this is the rearmost match.
  return *found.front();
}

void Rig::record(std::string kind, std::string detail, std::vector<std::string> arguments) {
  events.push_back({now, std::move(kind), std::move(detail), std::move(arguments)});
}

std::vector<double> Rig::times(std::string_view kind, std::string_view detail) const {
  std::vector<double> found;
  for (const Event& event : events) {
    if (event.kind == kind && event.detail == detail) found.push_back(event.time);
  }
  return found;
}

std::vector<std::string> Rig::details(std::string_view kind) const {
  std::vector<std::string> found;
  for (const Event& event : events) {
    if (event.kind == kind) found.push_back(event.detail);
  }
  return found;
}

std::vector<std::string> Rig::badAssets() const {
  auto lines = details("log");
  // Keeps only the lines that start with the prefix for bad assets.
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with(kBadAssetPrefix); });
  return lines;
}

SoundId Rig::startEffect(const char* kind, std::string_view file) {
  // A missing file is logged but still recorded and given an id, so the game carries on and
  // badAssets can tell of it.
  if (!std::filesystem::exists(engine->platform.assetFolder / file)) logBadAsset(file, "no such file");
  record(kind, std::string(file));
  // Counts up before use, so the first id is 1 and no id comes twice from one rig.
  return SoundId{++soundsStarted};
}

// The id is the key of the new entry, which stays until that sound is stopped or all effects are.
SoundId Rig::loop(std::string_view file) { return loops.emplace(startEffect("loop", file), file).first->first; }

void Rig::stopEffects() {
  record("stop", "effects");
  loops.clear();
}

void Rig::loopMusic(std::string_view file) {
  // The id is dropped, as music is followed by a flag alone and stopEffects leaves it playing.
  startEffect("music", file);
  musicPlaying = true;
}

void Rig::call(Method method, const std::vector<std::string>& arguments) { record("host", method.name, arguments); }

bool Rig::ask(Method method) {
  record("host", method.name);
  // Answers false unless the test has put the method's name in the set.
  return hostSaysYes.contains(method.name);
}

}  // namespace engine::test
