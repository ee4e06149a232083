#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/platform/shell.h"
#include "engine/random.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/storage/settings.h"

namespace engine {

class PictureCache;

/// What the engine is given by whoever runs it: the desktop host, or a test.
struct Platform {
  Size screen;
  std::filesystem::path assetFolder;
  std::filesystem::path writableFolder;
  Audio& audio;
  Shell& shell;
  std::uint32_t seed = 0;
  /// Whether pictures are decoded in the background as soon as they are named. Off when little will be drawn.
  bool prefetch = true;
};

/// The engine at work. There is one at a time, it needs a current OpenGL ES context for all its life, and the
/// functions below it reach its parts.
class Runtime {
 public:
  explicit Runtime(Platform platform);
  ~Runtime();

  /// Runs posted work, delivers input and lets time pass. A stall counts as one slow frame.
  void update(double seconds);
  void draw();

  const Platform platform;
  Random random;
  Settings settings;
  const std::unique_ptr<Renderer> renderer;
  const std::unique_ptr<PictureCache> pictures;
  Input input;
  Director director;
};

bool runtimeExists();
Runtime& runtime();
inline Director& director() { return runtime().director; }
inline Audio& audio() { return runtime().platform.audio; }
inline Shell& shell() { return runtime().platform.shell; }
inline Settings& settings() { return runtime().settings; }
inline Random& chance() { return runtime().random; }
inline std::filesystem::path writableFolder() { return runtime().platform.writableFolder; }

/// Drops the cached pictures that no node holds.
void purgePictures();

/// Hands work to the frame loop, for its next turn. Any thread may call it, at any time.
void post(std::function<void()> work);

}  // namespace engine
