#pragma once

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/window.h"

namespace engine::test {

/// Something that the game did to the outside world, or the player to the game.
struct Event {
  double time;
  /// "sound", "loop", "stop", "music", "host", "url", "message", "log", "touch", "key", or a test's own.
  std::string kind;
  std::string detail;
  /// Of a host call.
  std::vector<std::string> arguments;
};

/// A folder that is removed with all that it holds.
struct ScratchFolder {
  ScratchFolder();
  ~ScratchFolder();
  std::filesystem::path path;
};

struct RigOptions {
  Size screen{1024, 768};
  std::uint32_t seed = 1;
  /// Default: the game's real assets.
  std::filesystem::path assetFolder;
  /// Default: a fresh, throw-away folder.
  std::filesystem::path writableFolder;
  bool prefetch = false;
  ContextAttributes context;
  /// Sounds go to the engine's mixer, and the rig hears nothing of them.
  bool realMixer = false;
};

/// The real engine without a display or a sound card. Time passes only when asked, sixty frames a second, and
/// nothing is drawn unless asked. All that would reach the outside is kept in `events`.
class Rig : Audio, Shell, Host {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Rig(RigOptions options = {});
  ~Rig() override;

  void step();
  void advance(double seconds);
  /// Steps until the condition holds; false if the budget runs out first (see `Budget`).
  bool runUntil(const std::function<bool()>& condition, double budgetSeconds = 30);

  // Each of these takes one frame.
  void touchDown(Vec2 point, int finger = 0);
  void touchMove(Vec2 point, int finger = 0);
  void touchUp(Vec2 point, int finger = 0);
  void pressKey();
  /// Lets all the touches and keys that `act` gives arrive together.
  void inOneFrame(const std::function<void()>& act);
  /// Two frames.
  void tap(Vec2 point);
  void tap(const Node& node) { tap(node.toScreen()(node.centre())); }

  /// Draws the present frame and saves it as a PNG file.
  bool screenshot(const std::filesystem::path& file);

  /// The sprites of the running scene that show a picture, from back to front, hidden ones included.
  std::vector<Sprite*> sprites(std::string_view picture) const;
  /// The first of them; throws if there is none.
  Sprite& sprite(std::string_view picture) const;
  /// The topmost node of a class in the running scene, or null.
  template <class T>
  T* find() const {
    T* found = nullptr;
    if (Scene* scene = director().runningScene()) {
      scene->forEach([&](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node)) found = match;
      });
    }
    return found;
  }

  void record(std::string kind, std::string detail, std::vector<std::string> arguments = {});
  /// When each event of a kind, with this detail, took place.
  std::vector<double> times(std::string_view kind, std::string_view detail) const;
  /// The details of all events of a kind, in order.
  std::vector<std::string> details(std::string_view kind) const;
  /// The log's lines about assets that are missing or damaged.
  std::vector<std::string> badAssets() const;

  double now = 0;
  /// The seconds that a step takes.
  double frameTime = kFrame;
  std::set<int> fingersDown;
  std::vector<Event> events;
  /// These run around every frame.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;
  /// The effects that are looping now.
  std::map<SoundId, std::string> loops;
  bool musicPlaying = false;
  float effectsVolume = 1;
  /// The host's methods that answer true.
  std::set<std::string> hostSaysYes;

 private:
  SoundId startEffect(const char* kind, std::string_view file);
  SoundId play(std::string_view file) override { return startEffect("sound", file); }
  SoundId loop(std::string_view file) override;
  void stop(SoundId sound) override { loops.erase(sound); }
  void stopEffects() override;
  void pauseEffects() override { record("pause", "effects"); }
  void resumeEffects() override { record("resume", "effects"); }
  void setEffectsVolume(float volume) override { effectsVolume = volume; }
  void loopMusic(std::string_view file) override;
  void pauseMusic() override { musicPlaying = false; }
  void resumeMusic() override { musicPlaying = true; }
  void openUrl(const std::string& url) override { record("url", url); }
  void messageBox(const std::string& title, const std::string& text) override { record("message", title, {text}); }
  void call(Method method, const std::vector<std::string>& arguments) override;
  bool ask(Method method) override;

  bool gathering = false;
  unsigned soundsStarted = 0;
  ScratchFolder scratch;
  std::unique_ptr<Window> window;
  std::unique_ptr<Audio> mixer;
  std::optional<Runtime> engine;
};

/// How long a wait for the game may take: so many seconds of the game's time, and never more than a minute of real
/// time, for a broken game can slow down as its scene fills up with what it never finishes.
class Budget {
 public:
  static constexpr std::chrono::seconds kRealLimit{60};

  Budget(const Rig& rig, double seconds)
      : rig(rig),
        seconds(seconds),
        gameDeadline(rig.now + seconds),
        realDeadline(std::chrono::steady_clock::now() + kRealLimit) {}

  bool spent() const { return rig.now >= gameDeadline || std::chrono::steady_clock::now() >= realDeadline; }
  /// What was spent, such as "30 s of the game's time".
  std::string spentOn() const {
    return rig.now >= gameDeadline ? std::to_string(std::lround(seconds)) + " s of the game's time"
                                   : std::to_string(kRealLimit.count()) + " s of real time";
  }

 private:
  const Rig& rig;
  const double seconds;
  const double gameDeadline;
  const std::chrono::steady_clock::time_point realDeadline;
};

}  // namespace engine::test
