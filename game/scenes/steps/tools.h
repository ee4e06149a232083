#pragma once

#include "game/common/effects.h"

/// The things that a cook picks up. They know how they look and pour; the gestures say when.
namespace whisk {

class Tool : public Sprite {
 public:
  /// A tool without a working picture works with its held one, and without that it keeps the one that it has.
  struct Pictures {
    std::string closed;
    std::string held;
    std::string working;
  };

  explicit Tool(Pictures looks);
  explicit Tool(std::string file) : Tool(Pictures{.closed = std::move(file)}) {}

  Pictures pictures;
  /// Where it stands once it has come in.
  Vec2 rest;
  float restScale = 1;
  /// Where it is put just before it slides away, if not where it is.
  std::optional<Vec2> leavesFrom;

  /// Gives it its place and parks it beyond a side of the screen.
  void parkFor(Vec2 place, ScreenSide side = ScreenSide::Right);
  /// Makes it a share of the usual size.
  void resize(float share);
  /// Slides out to the right.
  void leave();

  void showClosed() { setPicture(pictures.closed); }
  void showHeld() { showIfAny(pictures.held); }
  void showWorking() { showIfAny(pictures.working.empty() ? pictures.held : pictures.working); }

 private:
  void showIfAny(const std::string& file);
};

using Tools = std::vector<std::reference_wrapper<Tool>>;

/// An action that sends tools away, and does not wait for them.
Action putAway(Tools tools);

inline const Tool::Pictures kStirSpoon{.closed = "stir.png", .working = "stir1.png"};
inline const Tool::Pictures kSpatula{.closed = "spatula.png", .working = "spatula1.png"};

/// A bowl whose content slides out of it.
class IngredientBowl : public Tool {
 public:
  IngredientBowl(std::string file, std::string_view contentFile);

  /// Makes it another bowl, with something new in it.
  void replace(std::string file, std::string_view contentFile);

  Sprite& content;
};

/// A bag, bottle or jug that is tilted until a stream runs out of it.
class Pourer : public Tool {
 public:
  enum class Of { Flour, BakingPowder, Oil, Water, Milk };

  explicit Pourer(Of what);

  /// Starts the stream and its sound.
  void startPouring();
  /// Ends the stream, and every sound effect with it. What is in the air falls on.
  void stopPouring();

  Node& pourStream;

 private:
  const bool powder;
};

/// The pictures that make a shaker bottle one of salt, of pepper and so on.
struct Spice {
  /// Its label is "<name>_1.png", and the spice behind the glass "<name>_2.png".
  std::string name;
  /// The picture of a falling grain; none keeps the particle file's own.
  std::string grain;
};

class Shaker : public Tool {
 public:
  /// Its stream: the particle file, and how that sits on the bottle.
  struct Nozzle {
    std::string_view file;
    Vec2 mouth;
    float rotation;
  };
  static constexpr Nozzle kTaskNozzle{"pepper.plist", {54, 172}, 190};
  static constexpr Nozzle kSpiceNozzle{"pepper.plist", {71.8602f, 171.5194f}, 180};
  static constexpr Nozzle kSaltNozzle{"pour_sugar.plist", {71.8602f, 171.5194f}, 130};

  explicit Shaker(const Spice& spice, const Nozzle& nozzle = kTaskNozzle);

  void refill(const Spice& spice);

  Particles& shakeStream;

 private:
  Sprite& label;
  Sprite& filling;
};

class VanillaBottle : public Tool {
 public:
  VanillaBottle();

  /// Lets five drops fall from the tilted bottle, within 5.6 s; each makes `puddle` more opaque.
  void drip(Node& puddle);
};

/// A particle system on a tool or on the food, stopped until its moment comes.
Particles& addSpray(Node& parent, std::string_view file, Vec2 point, float rotation = 0, float scale = 1);

/// A hidden hand that taps for ever: the hint for what is tapped rather than dragged.
Sprite& addTapHand(Node& parent, Vec2 position, int z = 0);

}  // namespace whisk
