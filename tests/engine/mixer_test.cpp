/*
 * Checks the mixer by listening to it: SDL's disk driver writes the output to a file, and level
 * reads the peak from a stretch written after the last request. Because each test sound holds a
 * constant value and mixing adds them up, a sum such as 110 tells which sounds are playing.
 * Failures are checked through the redirected log.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>

#include "engine/platform/frame_loop.h"
#include "tests/support/deadline.h"
#include "tests/support/environment.h"
#include "tests/support/files.h"
#include "tests/support/rig.h"

namespace engine::test {
namespace {

using namespace testing;

/// The real mixer, playing into a file. The test's sounds each hold one level, so the output tells which are playing.
class Mixer : public Test {
 protected:
  // Runs after the members are built, so messages from opening the audio in the fixture are not
  // collected. The destructor lifts the redirection while log still exists.
  Mixer() {
    redirectLog([this](std::string_view line) { log.emplace_back(line); });
    writeSound("100.wav", 100);
    writeSound("1000.wav", 1000);
    writeSound("12800.wav", 12800);
  }
  ~Mixer() override { redirectLog({}); }

  void writeSound(const std::string& name, std::int16_t level, double seconds = 20) const {
    constexpr std::uint32_t kRate = 44100;
    const std::vector samples(static_cast<std::size_t>(seconds * kRate), level);
    const auto bytes = static_cast<std::uint32_t>(2 * samples.size());
    std::ofstream file(folder.path / name, std::ios::binary);
    // Writes each argument with the width of its own type, so the types below set the layout: the
    // plain 16 takes four bytes, the std::uint16_t constants two each.
    const auto put = [&](auto... words) { (file.write(reinterpret_cast<const char*>(&words), sizeof words), ...); };
    constexpr std::uint16_t kUncompressed = 1, kChannels = 1, kFrameBytes = 2, kBits = 16;
    file << "RIFF";
    // The size field leaves out the first 8 of the 44 header bytes, hence data plus 36.
    put(bytes + 36);
    file << "WAVEfmt ";
    put(16, kUncompressed, kChannels, kRate, kRate * kFrameBytes, kFrameBytes, kBits);
    file << "data";
    put(bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), bytes);
  }

  /// The peak of the output, once what has been asked for has had time to reach it.
  int level() const {
    constexpr std::size_t kBufferBytes = 4096;
    // Rounds down to a whole buffer and skips four more, so that sound mixed before the request is
    // not measured. With 10000 bytes written this gives 8192 + 16384 = 24576, and the wait lasts
    // until 28672.
    const auto settled = file_size(output) / kBufferBytes * kBufferBytes + 4 * kBufferBytes;
    if (!waitUntil([&] { return file_size(output) >= settled + kBufferBytes; }, "the mixer's output")) return -1;
    std::array<std::int16_t, kBufferBytes / 2> samples{};
    std::ifstream(output, std::ios::binary).seekg(settled).read(reinterpret_cast<char*>(samples.data()), kBufferBytes);
    // Takes the largest signed value, which is enough because the test sounds are not negative.
    // Silence gives 0, a timeout -1.
    return std::ranges::max(samples);
  }

  std::vector<std::string> log;
  ScratchFolder folder;
  const std::filesystem::path output = folder.path / "output.raw";
  // Both variables must be set before openAudio runs in the last initialiser. Members are
  // destroyed in reverse, so the audio closes before they and the folder go.
  Variable driver{"SDL_AUDIODRIVER", "disk"};
  Variable destination{"SDL_DISKAUDIOFILE", output};
  std::unique_ptr<Audio> sound = openAudio(folder.path);
};

TEST_F(Mixer, EffectsEndLoopsGoOnAndEachIsStoppedByItsOwnId) {
  writeSound("short.wav", 10, 0.01);
  const SoundId ended = sound->play("short.wav");
  EXPECT_EQ(level(), 0);
  const SoundId looping = sound->loop("short.wav");
  sound->play("100.wav");
  // This effect is long over. Stopping it by its old id must not hit a newer sound, and neither
  // must SoundId::None.
  sound->stop(ended);
  sound->stop(SoundId::None);
  EXPECT_EQ(level(), 110);
  sound->stop(looping);
  EXPECT_EQ(level(), 100);
}

TEST_F(Mixer, NoEffectIsDroppedHoweverManyPlay) {
  for (int count = 0; count < 150; ++count) sound->play("100.wav");
  // 150 times 100 stays below the 16-bit limit of 32767, so no sound is lost to clipping and a
  // missing one would show.
  EXPECT_EQ(level(), 15000);
}

TEST_F(Mixer, MusicLoopsAndIsApartFromTheEffects) {
  writeSound("tune.wav", 1000, 0.05);
  sound->loopMusic("tune.wav");
  sound->pauseMusic();
  sound->play("100.wav");
  EXPECT_EQ(level(), 100);
  sound->resumeMusic();
  EXPECT_EQ(level(), 1100);
  sound->setEffectsVolume(0);
  sound->pauseEffects();
  sound->stopEffects();
  // Silencing, pausing and stopping the effects leaves the music at its full 1000.
  EXPECT_EQ(level(), 1000);
}

TEST_F(Mixer, TheVolumeHoldsForPlayingAndLaterEffects) {
  sound->play("12800.wav");
  sound->setEffectsVolume(0.5f);
  EXPECT_EQ(level(), 6400);
  sound->setEffectsVolume(0.01f);
  for (int count = 1; count < 50; ++count) sound->play("12800.wav");
  // An exact hundredth of 12800 would be 128. The expected 100 is 12800 / 128, one step of a
  // volume with 128 steps. The effect already playing and the 49 new ones count alike.
  EXPECT_EQ(level(), 50 * 100);
}

TEST_F(Mixer, PausedEffectsStayPausedAndNeverHoldUpNewOnes) {
  sound->loop("1000.wav");
  EXPECT_EQ(level(), 1000);
  sound->pauseEffects();
  sound->play("100.wav");
  EXPECT_EQ(level(), 100);
  sound->resumeEffects();
  EXPECT_EQ(level(), 1100);

  for (int count = 0; count < 300; ++count) {
    // Each round pauses the loop started in the round before, so only the last one is heard at the
    // end.
    sound->pauseEffects();
    sound->loop("100.wav");
  }
  EXPECT_EQ(level(), 100);
  sound->resumeEffects();
  // If all 300 loops had been kept, resuming would give at least 30000.
  EXPECT_LT(level(), 100 * 100) << "the forgotten ones have given up their channels";
}

TEST_F(Mixer, TheCacheForgetsOldEffectsWithoutCuttingThemOff) {
  sound->loop("100.wav");
  std::filesystem::remove(folder.path / "100.wav");
  // The file is gone, so this second loop can only come from the cache.
  sound->loop("100.wav");
  for (int count = 0; count < 8; ++count) {
    writeSound(std::to_string(count), 0);
    sound->play(std::to_string(count));
  }
  // Eight silent sounds have pushed 100.wav out of the cache, yet both its loops still play.
  // Starting it anew then fails, because there is no file to read.
  EXPECT_EQ(level(), 200);
  EXPECT_EQ(sound->play("100.wav"), SoundId::None);
}

TEST_F(Mixer, ABadFileIsLoggedOnceAndStaysSilent) {
  std::ofstream(folder.path / "empty.mp3").flush();
  std::ofstream(folder.path / "junk.mp3") << std::string(5000, 'x');
  std::ofstream(folder.path / "stump.mp3") << "ID3\3";
  for (const char* file : {"missing.mp3", "empty.mp3", "junk.mp3", "stump.mp3"}) {
    log.clear();
    sound->loopMusic(file);
    sound->resumeMusic();
    sound->play(file);
    sound->stop(sound->loop(file));
    // Four requests for the same bad file, as music and as effect, leave one line between them.
    EXPECT_THAT(log, ElementsAre(HasSubstr(file)));
  }
  sound->play("100.wav");
  EXPECT_EQ(level(), 100);
}

TEST_F(Mixer, TheGamesOwnFilesAreHeard) {
  const auto heard = [&] {
    // Recorded music may have quiet stretches, so one low reading proves nothing and up to 20 are
    // taken.
    for (int tries = 0; tries < 20; ++tries) {
      if (level() > 500) return true;
    }
    return false;
  };
  const auto assets = programFolder() / "assets";
  sound->loop((assets / "well done.mp3").string());
  EXPECT_TRUE(heard());
  sound->stopEffects();
  sound->loopMusic((assets / "bg.mp3").string());
  EXPECT_TRUE(heard());
}

TEST_F(Mixer, WithoutADeviceTheGamePlaysSilently) {
  // Closes the first device before the second is opened under the changed variable.
  sound.reset();
  const Variable none("SDL_AUDIODRIVER", "none");
  sound = openAudio(folder.path);
  sound->loopMusic("100.wav");
  // The calls must still work on the object that openAudio returns without a device, and add
  // nothing to its one log line.
  sound->stop(sound->play("100.wav"));
  EXPECT_THAT(log, ElementsAre(HasSubstr("without sound")));
}

}  // namespace
}  // namespace engine::test
