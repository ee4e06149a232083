#pragma once

#include <algorithm>

#include "engine/random.h"
#include "tests/support/files.h"

namespace engine::test {

enum class Damage {
  /// Only its beginning is left.
  CutShort,
  /// Noise between a sound head and tail: a picture can still be measured, but not decoded.
  Gutted,
  /// A few bits have flipped, so that some files still load, with odd contents.
  Speckled,
};

inline std::string damaged(std::string bytes, Damage damage, Random& dice) {
  constexpr std::size_t kHead = 40, kTail = 12;
  const auto anyByte = [&] { return static_cast<char>(dice.below(256)); };
  switch (damage) {
    case Damage::CutShort:
      return bytes.substr(0, dice.below(kHead));
    case Damage::Gutted: {
      std::string noise(500, 0);
      std::ranges::generate(noise, anyByte);
      return bytes.substr(0, kHead) + noise + bytes.substr(bytes.size() - kTail);
    }
    case Damage::Speckled:
      for (int count = 0; count < 3; ++count) bytes[dice.below(bytes.size())] ^= 1;
      break;
  }
  return bytes;
}

/// Copies a folder, damaging every file.
inline void copyDamaged(const std::filesystem::path& from, const std::filesystem::path& to, Damage damage) {
  Random dice(1);
  create_directories(to);
  for (const std::string& name : namesIn(from)) {
    std::ofstream(to / name, std::ios::binary) << damaged(contentsOf(from / name), damage, dice);
  }
}

}  // namespace engine::test
