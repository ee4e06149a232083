/*
 * Reads a particle file into a ParticleRecipe. The property list is loaded whole, then each value
 * is looked up by key: an absent number takes a default, while a malformed or out-of-range one
 * throws, so callers get a complete recipe or an exception.
 */
#include "engine/graphics/particle_recipe.h"

#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>

namespace engine {
namespace {

// These limits bound the work that one file can ask for, and keep burst within an int, to which
// Particles::update casts it.
constexpr float kLargest = 100'000;
constexpr float kMostParticles = 5'000;
constexpr float kLongestLife = 60;

/// The dictionary of a property list.
class Dictionary {
 public:
  explicit Dictionary(const std::filesystem::path& file) {
    // Trimming matters because from_chars does not skip leading spaces, and number refuses text
    // left over at the end.
    if (const auto parsed = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_trim_pcdata); !parsed) {
      throw std::runtime_error(parsed.description());
    }
  }

  /// Empty if the key is absent.
  pugi::xml_node operator[](std::string_view key) const {
    for (const pugi::xml_node node : document.child("plist").child("dict").children("key")) {
      // In a property list a key and its value are siblings, so the value is the next node. The
      // first of duplicate keys wins.
      if (key == node.child_value()) return node.next_sibling();
    }
    return {};
  }

  float number(const std::string& key, float fallback, float least = -kLargest, float most = kLargest) const {
    const pugi::xml_node node = (*this)[key];
    if (!node) return fallback;
    const std::string_view text = node.child_value();
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Negating the range test also refuses nan, which from_chars accepts. Text such as 12px fails
    // because it is not read to its end.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) {
      throw std::runtime_error("no sensible value for " + key);
    }
    return value;
  }

 private:
  pugi::xml_document document;
};

Colour parseColour(std::string_view text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  // Exactly six hex digits must follow the sign: #ff8000 gives 1, 128/255 and 0.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
    throw std::runtime_error("a colour is not written as #rrggbb");
  }
  return {(value >> 16) / 255.f, (value >> 8 & 255) / 255.f, (value & 255) / 255.f};
}

}  // namespace

ParticleRecipe readParticleRecipe(const std::filesystem::path& file) {
  const Dictionary values(file);
  // Read first because endSize falls back to it.
  const float startSize = values.number("startSize", 16, 0);
  // A property list writes a boolean as an element named true or false, so alignToFlight compares
  // the name, not the text.
  ParticleRecipe recipe{
      .texture = values["texture"].child_value(),
      .burst = values.number("burst", 0, 0, kMostParticles),
      .rate = values.number("rate", 0, 0, kMostParticles),
      .duration = values.number("duration", -1),
      .life = values.number("life", 1, 0, kLongestLife),
      .lifeSpread = values.number("lifeSpread", 0, 0, kLongestLife),
      .areaWidth = values.number("areaWidth", 0, 0),
      .areaHeight = values.number("areaHeight", 0, 0),
      .angle = values.number("angle", 90),
      .angleSpread = values.number("angleSpread", 0, 0),
      .speed = values.number("speed", 0),
      .speedSpread = values.number("speedSpread", 0, 0),
      .gravityX = values.number("gravityX", 0),
      .gravityY = values.number("gravityY", 0),
      .drag = values.number("drag", 0, 0),
      .startSize = startSize,
      .endSize = values.number("endSize", startSize, 0),
      .sizeSpread = values.number("sizeSpread", 0, 0),
      .rotationSpread = values.number("rotationSpread", 0, 0),
      .spin = values.number("spin", 0),
      .spinSpread = values.number("spinSpread", 0, 0),
      .alignToFlight = values["alignToFlight"].name() == std::string_view("true"),
      .opacity = values.number("opacity", 1, 0, 1),
      .fadeIn = values.number("fadeIn", 0, 0, 1),
      .fadeOut = values.number("fadeOut", 0.3f, 0, 1),
  };
  if (recipe.texture.empty()) throw std::runtime_error("it names no texture");
  for (const pugi::xml_node colour : values["colors"]) recipe.colors.push_back(parseColour(colour.child_value()));
  // Particles::emit picks a random index into this list, so it must hold at least one colour.
  if (recipe.colors.empty()) recipe.colors = {kWhite};
  return recipe;
}

}  // namespace engine
