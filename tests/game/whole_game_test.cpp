#include <gmock/gmock.h>

#include "tests/autoplay/referee.h"

namespace whisk::test {
namespace {

using namespace testing;

class EveryDish : public TestWithParam<int> {
 protected:
  /// A small screen keeps the tasting scene's painting quick.
  static constexpr Size kScreen{640, 360};
  static constexpr double kSlowFrame = 1.0 / 15;

  const Dish dish = static_cast<Dish>(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, EveryDish, Range(1, kDishCount + 1), PrintToStringParamName());

bool isShown(const GameRig& rig, std::string_view picture) {
  return std::ranges::any_of(rig.sprites(picture), &Node::shown);
}

/// Where a picture lies, and how it looks.
struct Sight {
  std::string picture;
  Vec2 place;
  float scale;
  int opacity;

  /// Food bobs a little.
  bool operator==(const Sight& other) const {
    return picture == other.picture && (place - other.place).length() < 12 * minscale1 &&
           std::abs(scale - other.scale) < 0.01f && opacity == other.opacity;
  }
  friend void PrintTo(const Sight& sight, std::ostream* out) {
    *out << sight.picture << " at " << sight.place.x << ',' << sight.place.y << " scale " << sight.scale << " opacity "
         << sight.opacity;
  }
};

/// All that can be seen under the panel.
std::vector<Sight> tableTop(const StepScene& scene) {
  std::vector<Sight> sights;
  for (const auto& thing : scene.children()) {
    if (thing->z >= 50) break;
    thing->forEach([&](Node& node) {
      const auto* sprite = dynamic_cast<Sprite*>(&node);
      if (!sprite || !node.shown() || node.opacity == 0 || node.scale.x == 0) return;
      if (!node.toScreen()(Rect{0, 0, node.size.width, node.size.height}).intersects(wholeScreen())) return;
      sights.push_back({sprite->picture(), middleOf(node), node.scale.x, node.opacity});
    });
  }
  return sights;
}

TEST_P(EveryDish, AMonkeyLeavesEachTableAsACarefulCookDoesAtAnyFrameRate) {
  const auto tablesLeft = [this](PlayerOptions options, double frameTime) {
    GameRig rig({.screen = kScreen});
    rig.frameTime = frameTime;
    Player player(rig, options);
    const Referee referee(rig);
    std::map<int, std::vector<Sight>> tables;
    player.choose(dish);
    for (const double deadline = rig.now + Player::kLongestPlay; rig.now < deadline;) {
      player.playUntil([&] { return isShown(rig, "BT_Level_Next.png") || !rig.sprites("BT_camera.png").empty(); });
      if (!rig.find<StepScene>()) return tables;
      rig.advance(6);
      tables[SubView] = tableTop(player.scene());
      player.playUntil([&] { return !isShown(rig, "BT_Level_Next.png"); });
    }
    throw Stuck("the dish never reached its tasting scene");
  };

  const auto tidy = tablesLeft({}, GameRig::kFrame);
  ASSERT_THAT(tidy, SizeIs(Ge(3u)));
  for (const double frameTime : {kSlowFrame, 1.0 / 144}) {
    SCOPED_TRACE(frameTime);
    const auto tables = tablesLeft({.style = Style::Monkey}, frameTime);
    EXPECT_THAT(tables, Not(IsEmpty()));  // In some scenes it hits the next button before the table is seen.
    for (const auto& [place, table] : tables) EXPECT_THAT(table, UnorderedElementsAreArray(tidy.at(place))) << place;
  }
}

/// A dish that is given up again and again.
class Quitter {
 public:
  enum class Way { Home, Popup };

  /// A scene of the dish, with all that it reads as it is set up.
  struct Visit {
    Screen screen;
    bool baked;
    int ovenVisits;
    bool operator==(const Visit&) const = default;
  };

  Quitter(GameRig& game, Dish cooked) : rig(game), dish(cooked) {
    for (auto& [screen, factory] : screenFactories) {
      factory.createScene = [this, screen, create = factory.createScene] {
        if (screen > Screen::LastScreen) visits.push_back({screen, isCutScreen, OvenCount});
        return create();
      };
    }
  }

  /// Plays from the dish selection to the end, and returns the cooking and tasting scenes on the way.
  std::vector<Visit> playThrough() {
    rig.open(Screen::LevelSelect);
    visits.clear();
    player.playDish(dish);
    return visits;
  }

  void enter(const Visit& visit) {
    isCutScreen = visit.baked;
    OvenCount = visit.ovenVisits;
    rig.open(visit.screen, dish);
  }

  /// So that home can be pressed at a moment's notice.
  void unfoldMenu() {
    press("BT_Menu.png");
    rig.advance(0.6);
  }

  /// With a second finger, and whatever the first is doing.
  void leave(Way way) {
    if (way == Way::Popup) rig.pressKey();
    press(way == Way::Popup ? "BT_Exit_No_now.png" : "BT_Home.png");
    ASSERT_TRUE(rig.runUntil([] { return director().takesInput(); }, 1));
    rig.touchMove(board(512, 700));
    rig.touchUp(board(512, 700));

    rig.events.clear();
    rig.advance(1);
    ASSERT_TRUE(rig.find<ScrollView>());
    EXPECT_THAT(rig.loops, IsEmpty());
    EXPECT_THAT(rig.details("sound"), IsEmpty());
    EXPECT_EQ(setting, nullptr);
  }

  /// The dish selection leads to the first step of a first scene that knows nothing of the abandoned dish.
  void expectFreshStart(const Visit& first) {
    visits.clear();
    player.choose(dish);
    player.playUntil([this] { return rig.find<StepScene>(); });
    player.playToStep(1);
    EXPECT_TRUE(visits == std::vector{first});
  }

  GameRig& rig;
  Player player{rig};

 private:
  void press(std::string_view picture) {
    const Vec2 point = middleOf(rig.sprite(picture));
    rig.touchDown(point, 1);
    rig.touchUp(point, 1);
  }

  const Dish dish;
  std::vector<Visit> visits;
};

TEST_P(EveryDish, CanBeLeftInTheMiddleOfEveryStepAndStartedAfresh) {
  using enum Quitter::Way;
  GameRig rig({.screen = kScreen});
  rig.frameTime = kSlowFrame;
  Quitter quitter(rig, dish);
  Player& player = quitter.player;
  Random dice(1);
  const auto visits = quitter.playThrough();

  for (const auto& visit : visits) {
    SCOPED_TRACE(screenFactories.at(visit.screen).name);
    const bool tasting = visit.screen == Screen::Tap_To_Eat;
    quitter.enter(visit);
    if (!tasting) player.playScene();
    const int steps = tasting ? 2 : player.scene().currentStep - 1;

    for (int step = 1; step <= steps; ++step) {
      for (const auto way : {Home, Popup}) {
        const bool held = (way == Home) == (step % 2 == 0);
        SCOPED_TRACE(Message() << "step " << step << (way == Home ? ", home" : ", popup") << (held ? ", held" : ""));
        quitter.enter(visit);
        if (tasting) rig.advance(4);
        quitter.unfoldMenu();
        if (!tasting) player.playToStep(step);

        if (tasting) {
          held ? rig.touchDown(board(512, 314)) : rig.tap(board(512, 314));
        } else if (held) {
          const Vec2 handle = middleOf(player.scene().gesture()->handles().front());
          rig.touchDown(handle);
          rig.touchMove(handle + Vec2{3, 3});
        } else {
          player.perform();
          // Some loops have begun by then, and some begin while the scene fades.
          rig.runUntil([&] { return !rig.loops.empty(); }, dice.between(0, 2));
        }
        ASSERT_NO_FATAL_FAILURE(quitter.leave(way));
        if (step == steps) quitter.expectFreshStart(visits.front());
      }
    }
  }
  EXPECT_TRUE(quitter.playThrough() == visits);
}

}  // namespace
}  // namespace whisk::test
