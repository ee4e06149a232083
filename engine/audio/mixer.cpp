#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

/// The rate of the assets. SDL converts the finished mix for the device, so that loading an effect is only decoding.
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 32;
/// About a minute and a half of sound.
constexpr std::size_t kCacheBytes = 16 << 20;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

using Samples = std::shared_ptr<Mix_Chunk>;

/// Closes the file itself, which the mixer forgets to do with some damaged ones.
Samples decode(const std::filesystem::path& file) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return nullptr;
  Samples samples(Mix_LoadWAV_RW(stream, /*freesrc=*/0), Mix_FreeChunk);
  SDL_RWclose(stream);
  return samples;
}

/// The effects that were played last, decoded. One that is dropped lives on for as long as a channel holds it.
class EffectCache {
 public:
  /// Null if the file cannot be loaded.
  Samples get(const std::filesystem::path& folder, std::string_view file) {
    if (const auto found = std::ranges::find(entries, file, &Entry::file); found != entries.end()) {
      entries.splice(entries.begin(), entries, found);
      return found->samples;
    }
    const Samples samples = decode(folder / file);
    if (!samples || samples->alen == 0) {
      logBadAsset(file, samples ? "it holds no sound" : Mix_GetError());
      return nullptr;
    }
    entries.push_front({std::string(file), samples});
    for (bytes += samples->alen; bytes > kCacheBytes; entries.pop_back()) bytes -= entries.back().samples->alen;
    return samples;
  }

 private:
  struct Entry {
    std::string file;
    Samples samples;
  };

  std::list<Entry> entries;  ///< The latest first.
  std::size_t bytes = 0;
};

class Device {
 public:
  Device()
      : started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
        opened(started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {}
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    if (opened) Mix_CloseAudio();
    Mix_Quit();
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const bool started;
  const bool opened;
};

class MixerAudio : public Audio {
 public:
  MixerAudio(std::unique_ptr<Device> opened, std::filesystem::path assetFolder)
      : device(std::move(opened)), folder(std::move(assetFolder)), channels(Mix_AllocateChannels(kFirstChannels)) {}

  SoundId play(std::string_view file) override { return start(file, 0); }
  SoundId loop(std::string_view file) override { return start(file, kForever); }

  void stop(SoundId sound) override {
    const auto found = std::ranges::find(channels, sound, &Channel::sound);
    if (found != channels.end()) Mix_HaltChannel(static_cast<int>(found - channels.begin()));
  }

  void stopEffects() override { Mix_HaltChannel(kAllChannels); }
  void pauseEffects() override { Mix_Pause(kAllChannels); }
  void resumeEffects() override { Mix_Resume(kAllChannels); }

  void setEffectsVolume(float volume) override {
    effectsVolume = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_Volume(kAllChannels, effectsVolume);
  }

  void loopMusic(std::string_view file) override {
    music.reset(Mix_LoadMUS((folder / file).c_str()));
    if (!music || Mix_PlayMusic(music.get(), kForever) != 0) logBadAsset(file, Mix_GetError());
  }

  void pauseMusic() override { Mix_PauseMusic(); }
  void resumeMusic() override { Mix_ResumeMusic(); }

 private:
  struct Channel {
    SoundId sound = SoundId::None;
    Samples samples;
  };

  SoundId start(std::string_view file, int repeats) {
    Samples samples = effects.get(folder, file);
    if (!samples) return SoundId::None;
    const int channel = spareChannel();
    Mix_Volume(channel, effectsVolume);
    Mix_PlayChannel(channel, samples.get(), repeats);
    channels[channel] = {SoundId{++soundsStarted}, std::move(samples)};
    return channels[channel].sound;
  }

  /// An idle channel; else one whose effect is paused, since it may never be resumed; else a new one.
  int spareChannel() {
    const int count = static_cast<int>(channels.size());
    for (int channel = 0; channel < count; ++channel) {
      if (!Mix_Playing(channel)) return channel;
    }
    for (int channel = 0; channel < count; ++channel) {
      if (Mix_Paused(channel)) return channel;
    }
    channels.resize(Mix_AllocateChannels(2 * count));
    return count;
  }

  const std::unique_ptr<Device> device;  // First, so that it closes after the sounds have been freed.
  const std::filesystem::path folder;
  std::vector<Channel> channels;
  EffectCache effects;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
  int effectsVolume = MIX_MAX_VOLUME;
  unsigned soundsStarted = 0;
};

class SilentAudio : public Audio {
  SoundId play(std::string_view) override { return SoundId::None; }
  SoundId loop(std::string_view) override { return SoundId::None; }
  void stop(SoundId) override {}
  void stopEffects() override {}
  void pauseEffects() override {}
  void resumeEffects() override {}
  void setEffectsVolume(float) override {}
  void loopMusic(std::string_view) override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
};

}  // namespace

std::unique_ptr<Audio> openAudio(const std::filesystem::path& assetFolder) {
  auto device = std::make_unique<Device>();
  if (device->opened) return std::make_unique<MixerAudio>(std::move(device), assetFolder);
  logLine(std::string("Playing without sound: ") + SDL_GetError());
  return std::make_unique<SilentAudio>();
}

}  // namespace engine
