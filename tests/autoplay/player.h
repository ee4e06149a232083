#pragma once

#include <stdexcept>

#include "game/scenes/steps/step_scene.h"
#include "tests/autoplay/finger.h"

namespace whisk::test {

enum class Style {
  /// Waits for each hint.
  Careful,
  /// Grabs tools as they slide in, lets each go too early, lifts in mid-stir and opens the exit popup in mid-gesture.
  Clumsy,
  /// Is clumsy, and adds random taps, drags, a second finger, back keys and trips to the background. It drums on tools,
  /// pounces on the first frame of a step, leaves the popup open, and now and then loses interest. Now and then the
  /// lift of a finger that holds a tool or a control is lost on the way, as some platforms do: the game never hears
  /// it, and the player goes on with a finger of another number. The rig records a "lost" event for each.
  Monkey,
};

struct PlayerOptions {
  Style style = Style::Careful;
  std::uint32_t seed = 1;
  /// Where screenshots go; none are taken without it.
  std::filesystem::path shots;
};

/// How often a monkey loses the lift of a finger that holds a tool, or a control: once in so many times.
constexpr int kLostLiftOfATool = 8;
constexpr int kLostLiftOfAControl = 5;

/// Says in which scene and step the game could not be played on.
struct Stuck : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Plays the real game as a child would: it looks at the scene, but acts only by touches and the back key.
/// From its making on, the rig records a "scene" event as each screen's set-up begins.
class Player {
 public:
  /// More seconds of play than any dish takes, however it is played: a monkey takes about eight minutes for the
  /// cinnamon rolls.
  static constexpr double kLongestPlay = 1800;

  explicit Player(GameRig& game, PlayerOptions given = {});

  /// Names the dish whose button it presses on the dish selection.
  void choose(Dish dish) { finger.dish = secondFinger.dish = dish; }
  /// From the title screen or the dish selection to the end screen's share button.
  void playDish(Dish dish);
  /// Presses the home button, and waits for the screen that it leads to.
  void goHome();
  /// Plays on until the condition holds; it is tested between moves. Throws `Stuck`, naming what it awaited, if the
  /// condition does not hold within the budget of play, or if the game stays in one place for too long.
  void playUntil(const std::function<bool()>& done, const std::string& awaited = "the condition",
                 double budgetSeconds = kLongestPlay);

  // For tests of the cooking scene on stage.
  StepScene& scene() const;
  /// Plays until the scene is at a step and shows its hint.
  void playToStep(int step);
  /// Plays until the next button shows.
  void playScene();
  /// Waits for the hint and performs the gesture once. Returns the time of the tap, or of the move that ended the drag.
  double perform();

 private:
  void move();
  void cook(StepScene& cooking);
  bool hinted(const StepScene& cooking);
  double attempt(StepScene& cooking);
  void scrub(StepScene& cooking, double seconds);
  void chooseDish();
  void tap(Vec2 point);
  /// Lifts the finger, unless a monkey loses the lift.
  void letGo();
  /// What the finger holds, such as "tool whisk.png" or "control BT_Home.png"; empty if nothing.
  std::string held() const;
  /// Whether the game holds a tool or a control for a finger whose lift was lost.
  bool stranded() const;
  void eat(Sprite& camera);
  bool closePopup();
  void makeMischief();
  void visitBackground();
  Vec2 temptingPoint();
  /// Lets time pass, in which only a monkey does anything.
  void fidget(double seconds);

  void watch();
  void shoot(const std::string& moment);
  std::string where() const;
  Sprite* shown(std::string_view picture) const;
  Vec2 anywhereIn(Rect area);
  bool monkey() const { return options.style == Style::Monkey; }
  bool onceIn(int times) { return random.below(times) == 0; }

  GameRig& rig;
  const PlayerOptions options;
  Random random;
  Finger finger;
  Finger secondFinger;
  /// The number of the next finger to come along after a lost lift.
  int freshFinger = 2;
  /// The fingers whose lifts were lost. The game holds them down for good.
  std::set<int> lostFingers;

  std::string sceneName;
  /// What is known of the present scene and step.
  struct Visit {
    std::string place;
    double since = 0;
    std::optional<double> armedSince;
    int attempts = 0;
    /// Takes the tool on the first frame on which it can.
    bool pounces = false;
    std::set<std::string> shot;
  } visit;
  std::multimap<double, std::string> shotsDue;
  int shotCount = 0;
  /// The loops that were running as the newest scene was set up.
  std::map<SoundId, std::string> oldLoops;
};

}  // namespace whisk::test
