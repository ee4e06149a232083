/*
 * Sends one-shot effects, random praises and loops to the shared audio object. A loop is tied to
 * the life of a node, and an action holds its sound back until its sequence reaches it.
 */
#include "game/common/sounds.h"

namespace whisk {

void TapSound() { audio().play("playSound.mp3"); }

void Apprication() {
  static constexpr std::array kPraises{"awesome.mp3",    "fantastic.mp3",    "how ameing.mp3", "have a so much fun.mp3",
                                       "impressive.mp3", "nice work.mp3",    "perfect.mp3",    "thank you.mp3",
                                       "wonderful.mp3",  "superb.mp3",       "very good.mp3",  "well done.mp3",
                                       "nice going.mp3", "mind blowing.mp3", "marvelous.mp3"};
  audio().play(kPraises[chance().below(kPraises.size())]);
}

SoundId loopSound(Node& owner, std::string_view file) {
  const SoundId sound = audio().loop(file);
  // The hook keeps the id by value. A loop that was stopped earlier gets a second stop here.
  owner.whenDestroyed([sound] { audio().stop(sound); });
  return sound;
}

Action playSound(std::string file) {
  return call([file = std::move(file)] { audio().play(file); });
}

}  // namespace whisk
