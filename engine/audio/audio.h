#pragma once

#include <string_view>

namespace engine {

/// Names one playing of an effect; never used twice.
enum class SoundId : unsigned { None = 0 };

/// Music and sound effects, by asset name. A sound that cannot be loaded is logged and stays silent.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual SoundId play(std::string_view file) = 0;
  virtual SoundId loop(std::string_view file) = 0;
  /// Does nothing if the effect has already ended.
  virtual void stop(SoundId sound) = 0;
  virtual void stopEffects() = 0;
  /// Pauses the effects that are playing; new ones play as usual.
  virtual void pauseEffects() = 0;
  virtual void resumeEffects() = 0;
  /// From 0 to 1.
  virtual void setEffectsVolume(float volume) = 0;

  virtual void loopMusic(std::string_view file) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
};

}  // namespace engine
