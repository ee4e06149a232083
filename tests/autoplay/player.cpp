/*
 * Plays the game by looking at what is on stage and touching it with a main and a second finger,
 * as carefully or wildly as the chosen style asks. playUntil alternates watch, which keeps track
 * of the current place, with move, which picks one action for what is shown; in a cooking scene
 * that leads through cook to attempt and scrub. What is known of the current place sits in visit,
 * which starts anew when the place changes. A lack of progress ends in a Stuck exception.
 */
#include "tests/autoplay/player.h"

#include <string>
#include <utility>

namespace whisk::test {
namespace {

/// No step, played however badly, takes this many seconds.
constexpr double kPatience = 240;
/// A stir shows no hand: a careful player begins it after this long.
constexpr double kLongestWaitForHint = 2.2;

/// The innermost control that such a finger holds, such as a strip's button rather than the strip; null if none.
const Node* heldControl(const std::function<bool(int)>& byFinger) {
  const Node* held = nullptr;
  director().runningScene()->forEach([&](Node& node) {
    const auto* control = dynamic_cast<const Control*>(&node);
    // A later match replaces an earlier one, which yields the innermost control as long as forEach
    // visits a parent before its children.
    if (control && control->holder() && byFinger(*control->holder())) held = &node;
  });
  return held;
}

}  // namespace

Player::Player(GameRig& game, PlayerOptions given)
    : rig(game), options(std::move(given)), random(options.seed), finger(rig, 0), secondFinger(rig, 1) {
  for (auto& [screen, factory] : screenFactories) {
    // Each factory is wrapped so that making a scene first notes its name and the loops still
    // sounding, which watch checks later. The wrappers hold this player's address, so it must
    // exist whenever a scene is made.
    factory.createScene = [this, name = factory.name, create = factory.createScene] {
      sceneName = name;
      oldLoops = rig.loops;
      rig.record("scene", name);
      return create();
    };
  }
}

void Player::playDish(Dish dish) {
  choose(dish);
  const auto shares = [this] { return rig.times("host", "ShareImageJNI").size(); };
  // The count of shares is taken when the condition is built, so an earlier share cannot end the
  // wait.
  playUntil([&, before = shares()] { return shown("BT_Share.png") && shares() > before; }, "the dish to be shared");
  // Mischief may have left the second finger down.
  secondFinger.lift();
}

void Player::goHome() {
  const std::string left = sceneName;
  rig.tap(rig.sprite("BT_Home.png"));
  // The name changes as soon as the new scene is being made, so the wait also asks for input to be
  // taken again.
  if (!rig.runUntil([&] { return sceneName != left && director().takesInput(); }))
    throw Stuck("no way home from " + left);
}

void Player::playUntil(const std::function<bool()>& done, const std::string& awaited, double budgetSeconds) {
  const engine::test::Budget budget(rig, budgetSeconds);
  // watch comes before each test of done, so that visit is up to date when move or the error text
  // reads it.
  for (watch(); !done(); watch()) {
    if (budget.spent())
      throw Stuck("waited " + budget.spentOn() + " in vain for " + awaited + ", now in " + visit.place);
    move();
  }
}

StepScene& Player::scene() const {
  auto* cooking = rig.find<StepScene>();
  if (!cooking) throw Stuck("no cooking scene is on stage");
  return *cooking;
}

void Player::playToStep(int step) {
  playUntil([&] { return scene().currentStep == step && hinted(scene()); }, "the hint of step " + std::to_string(step));
}

void Player::playScene() {
  playUntil([this] { return shown("BT_Level_Next.png"); }, "the next button");
}

double Player::perform() {
  const engine::test::Budget budget(rig, kPatience);
  for (watch(); !hinted(scene()); watch()) {
    if (budget.spent()) throw Stuck("waited " + budget.spentOn() + " in vain for a hint in " + visit.place);
    rig.step();
  }
  // One attempt is made and not repeated. The result is the time just before the finger lets go,
  // or the current time if there was no handle to press.
  return attempt(scene());
}

void Player::move() {
  if (monkey() && onceIn(40)) makeMischief();
  const double waited = rig.now - visit.since;
  const bool lingers = options.style == Style::Careful;

  if (!director().takesInput()) {
    rig.step();
  } else if (closePopup()) {
    fidget(0.3);
  } else if (auto* cooking = rig.find<StepScene>()) {
    cook(*cooking);
  } else if (const auto cameras = rig.sprites("BT_camera.png"); !cameras.empty()) {
    eat(*cameras.front());
  } else if (lingers && waited < 3.2) {
    rig.step();
  } else if (rig.find<ScrollView>()) {
    chooseDish();
  } else if (const Sprite* button = shown("play.png") ? shown("play.png") : shown("BT_Share.png")) {
    shoot("ready");
    tap(middleOf(*button));
    fidget(0.5);
  } else {
    rig.step();
  }
}

void Player::cook(StepScene& cooking) {
  const bool careful = options.style == Style::Careful;
  if (const Sprite* next = shown("BT_Level_Next.png")) {
    if (careful && rig.now - visit.since < 2.5) return rig.step();
    shoot("end");
    // The order counts: hinted() brings armedSince up to date, and the test for a pouncing player
    // then reads it. Such a player does not wait for the hand, and a careless one also tries a
    // gesture in about one frame of twelve, armed or not.
    tap(middleOf(*next));
  } else if (hinted(cooking) || (visit.pounces && visit.armedSince) || (!careful && cooking.gesture() && onceIn(12))) {
    attempt(cooking);
  } else if (!careful && onceIn(monkey() ? 100 : 200) && !stranded()) {
    rig.pressKey();
  } else {
    rig.step();
  }
}

// Besides answering, it notes when the gesture became armed and forgets that once it is not.
// Without a hand on show, a gesture armed at 10.0 s counts as hinted after 12.2 s.
bool Player::hinted(const StepScene& cooking) {
  if (!cooking.gesture() || !cooking.gesture()->armed()) {
    visit.armedSince.reset();
    return false;
  }
  if (!visit.armedSince) visit.armedSince = rig.now;
  const bool hand =
      shown("Indication_Hand.png") || shown("Indication_Hand_Anim_1.png") || shown("Indication_Hand_Anim_2.png");
  return cooking.touchesOn && director().takesInput() && (hand || rig.now - *visit.armedSince > kLongestWaitForHint);
}

double Player::attempt(StepScene& cooking) {
  const bool careful = options.style == Style::Careful;
  const Nodes handles = cooking.gesture()->handles();
  // What a lost finger still holds is taken where it lies.
  const Node* handle = cooking.isDragging ? cooking.gesture()->held()
                       : handles.empty()  ? nullptr
                                          : &handles[careful ? 0 : random.below(std::ssize(handles))].get();
  // press would move a point beyond the screen to its edge, away from the handle, so a frame is
  // left to pass instead.
  if (!handle || !wholeScreen().contains(middleOf(*handle))) {
    rig.step();
    return rig.now;
  }

  shoot("hint");
  finger.press(middleOf(*handle));
  const bool taken = cooking.isDragging && cooking.holder() == finger.number();
  // The first time a careless player takes a tool at a place, it is carried only a little way and
  // dropped, so the game has to cope with a drag that comes to nothing. The monkey repeats this
  // about one time in four. The counter rises only when the tool was really taken.
  if (taken && !careful && (visit.attempts++ == 0 || (monkey() && onceIn(4)))) {
    finger.slideTo(middleOf(*handle) + Vec2{40, -25});
  } else {
    // If the handle was not taken, scrub returns at once, because its test for a running drag
    // fails.
    scrub(cooking, careful ? kPatience : random.between(1.5f, 6));
  }
  const double ended = rig.now;
  // A gesture without a hand then has to wait its full time again before the next attempt.
  visit.armedSince.reset();
  letGo();
  // Left alone, the game has to recover by itself: a closing popup would switch its touches on for it.
  if (taken && monkey() && onceIn(6)) rig.advance(5);
  // The two shots are left to watch, which takes them as playing goes on. Once the first is taken,
  // later attempts at this place plan no more.
  if (!visit.shot.contains("gesture-1")) shotsDue = {{ended + 0.7, "gesture-1"}, {ended + 2.1, "gesture-2"}};
  return ended;
}

/// Heads for the middle of the target, then wanders over it ever more widely until the drag ends.
void Player::scrub(StepScene& cooking, double seconds) {
  const double start = rig.now;
  const auto dragging = [&] {
    // The scene's address is compared before the scene is read, since a frame may have replaced
    // it. The drag also counts as over if another finger has become its holder.
    return finger.down() && director().takesInput() && rig.find<StepScene>() == &cooking && cooking.isDragging &&
           cooking.holder() == finger.number();
  };
  for (int leg = 0; dragging() && rig.now - start < seconds; ++leg) {
    const Rect target = cooking.gesture()->target();
    // The margin grows by 8 points a second, so it is 40 after 5 s and stays at 120 from 15 s on,
    // before scaling.
    const float slack = std::min(static_cast<float>(rig.now - start) * 8, 120.f) * minscale1;
    const Vec2 goal =
        leg == 0
            ? target.centre()
            : anywhereIn({target.x - slack, target.y - slack, target.width + 2 * slack, target.height + 2 * slack});
    while (dragging() && !finger.moveTowards(goal)) {
      if (rig.now - start > 1.6) shoot("drag-1");
      if (rig.now - start > 3.6) shoot("drag-2");
      if (options.style == Style::Clumsy && onceIn(300)) rig.pressKey();
      if (monkey() && onceIn(100)) makeMischief();
    }
  }
}

void Player::chooseDish() {
  const Vec2 button = middleOf(rig.sprite(numbered("BT_selection%d.png", static_cast<int>(finger.dish))));
  const Rect screen = wholeScreen();
  // On a screen 1000 wide, a button at x = 900 gives a way of -400, and the finger slides from 700
  // to 300. A button at 1600 would need -1100, is held to -800, and takes further calls. Within
  // 120 of the middle the button is tapped.
  const float way = std::clamp(screen.centre().x - button.x, -0.8f * screen.width, 0.8f * screen.width);
  if (std::abs(way) < 0.12f * screen.width) {
    shoot("ready");
    tap(button);
    fidget(0.5);
    return;
  }
  const Vec2 middle{screen.centre().x, 0.8f * screen.height};
  finger.press(middle - Vec2{way / 2, 0});
  finger.slideTo(middle + Vec2{way / 2, 0});
  rig.advance(0.3);  // Holding still leaves the strip no speed to glide on with.
  letGo();
}

void Player::tap(Vec2 point) {
  finger.press(point);
  letGo();
}

void Player::letGo() {
  const std::string holding = monkey() ? held() : "";
  // The start of held()'s text selects the odds of losing the lift, so the word "tool" there must
  // stay as it is.
  if (holding.empty() || !onceIn(holding.starts_with("tool") ? kLostLiftOfATool : kLostLiftOfAControl)) {
    return finger.lift();
  }
  rig.record("lost", where() + " holding " + holding);
  // The number is stored before loseLift replaces it, as stranded() later recognises the lost
  // finger by it.
  lostFingers.insert(finger.number());
  finger.loseLift(freshFinger++);
}

std::string Player::held() const {
  const auto name = [](const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite ? sprite->picture() : "strip";
  };
  const auto byFinger = [&](int holder) { return holder == finger.number(); };
  const auto* cooking = director().takesInput() ? rig.find<StepScene>() : nullptr;
  const Node* tool = cooking && cooking->isDragging && cooking->gesture() ? cooking->gesture()->held() : nullptr;
  if (tool && cooking->holder() == finger.number()) return "tool " + name(*tool);
  const Node* control = heldControl(byFinger);
  return control ? "control " + name(*control) : "";
}

bool Player::stranded() const {
  const auto lost = [&](int holder) { return lostFingers.contains(holder); };
  const auto* cooking = rig.find<StepScene>();
  return (cooking && cooking->isDragging && cooking->holder() && lost(*cooking->holder())) || heldControl(lost);
}

void Player::eat(Sprite& camera) {
  if (shown("tap_to_eat.png")) {
    if (rig.now - visit.since > 2) shoot("sign");
    rig.step();
  } else if (camera.shown()) {
    shoot("end");
    tap(middleOf(camera));
    fidget(0.5);
  } else {
    shoot("ready");
    // The offsets run from -170 to 170 across and from -80 to 80 in height, around the given
    // point. This tap lifts the finger directly, so its lift is not among those that letGo may
    // lose.
    finger.tap(board(512, 330) + anywhereIn({-170, -80, 340, 160}) * minscale1);
    fidget(0.6);
  }
}

bool Player::closePopup() {
  const Sprite* close = shown("BT_close.png") ? shown("BT_close.png") : shown("BT_no.png");
  if (close && (!monkey() || onceIn(4))) tap(middleOf(*close));
  // The answer is true while a popup is there, even if the monkey has not tapped it, so that move
  // does not go on to the scene beneath.
  return close;
}

void Player::makeMischief() {
  const Vec2 somewhere = temptingPoint();
  // The back key and a trip to the background would free what a lost finger holds, and hide whether a finger that
  // comes down on it can take it over.
  const bool calm = stranded();
  switch (random.below(10)) {
    case 0:
      if (!calm) rig.pressKey();
      break;
    case 1:
      if (!calm && onceIn(2)) visitBackground();
      break;
    case 2:
      secondFinger.press(somewhere);  // And stays there.
      break;
    case 3:
    case 4:
      secondFinger.press(somewhere);
      secondFinger.slideTo(temptingPoint());
      secondFinger.lift();
      break;
    case 5:
      for (int taps = random.below(12); taps > 0; --taps) secondFinger.tap(somewhere);
      break;
    case 6:
      rig.inOneFrame([&] {
        secondFinger.tap(somewhere);
        secondFinger.press(temptingPoint());
        if (onceIn(2)) finger.tap(temptingPoint());
        if (!calm && onceIn(4)) rig.pressKey();
      });
      break;
    // Draws 7, 8 and 9 end here, so a plain tap comes up three times in ten.
    default:
      secondFinger.tap(somewhere);
  }
}

void Player::visitBackground() {
  runtime().input.cancelTouches();
  rig.application.enteredBackground();
  // The game's touches were cancelled above; the lifts make both fingers forget their places as
  // well.
  secondFinger.lift();
  finger.lift();
  rig.advance(0.2);
  rig.application.enteringForeground();
  rig.step();
}

/// On the step's tool, on anything else that can be seen, or anywhere at all.
Vec2 Player::temptingPoint() {
  Nodes things;
  const auto* cooking = rig.find<StepScene>();
  // With a gesture running, each kind of point has a chance of one third: 1/3 for a handle, 2/3 x
  // 1/2 = 1/3 for something visible, and the rest for anywhere. An empty list also ends in
  // anywhere.
  if (cooking && cooking->gesture() && onceIn(3)) {
    things = cooking->gesture()->handles();
  } else if (onceIn(2)) {
    director().runningScene()->forEach([&](Node& node) {
      if (node.shown() && wholeScreen().contains(middleOf(node))) things.push_back(node);
    });
  }
  return things.empty() ? anywhereIn(wholeScreen()) : middleOf(things[random.below(std::ssize(things))]);
}

void Player::fidget(double seconds) {
  if (!monkey()) return rig.advance(seconds);
  // The end is drawn from now up to the full time, so at least one turn is played.
  const double end = rig.now + random.between(0, seconds);
  while (rig.now <= end) onceIn(20) ? makeMischief() : rig.step();
}

/// Keeps track of progress, and takes the screenshots that are due.
void Player::watch() {
  // where() leaves out the step while input is off, so a transition counts as a place of its own
  // and restarts the clock. More than 240 s at one place throws, whatever budget playUntil was
  // given.
  if (const std::string place = where(); place != visit.place) {
    visit = {.place = place, .since = rig.now, .pounces = monkey() && onceIn(2)};
    shotsDue.clear();
  }
  if (rig.now - visit.since > kPatience) throw Stuck("stuck in " + visit.place);
  if (director().ended()) throw Stuck("the game ended in " + visit.place);
  if (director().takesInput()) {
    // Old loops have until input is taken again to fall silent. The exchange empties the list, so
    // they are checked once for each new scene.
    for (const auto& [sound, file] : std::exchange(oldLoops, {})) {
      if (rig.loops.contains(sound)) throw Stuck(file + " outlived its scene, into " + visit.place);
    }
  }
  for (; !shotsDue.empty() && shotsDue.begin()->first <= rig.now; shotsDue.erase(shotsDue.begin())) {
    shoot(shotsDue.begin()->second);
  }
}

void Player::shoot(const std::string& moment) {
  // insert reports whether the moment is new, which limits each moment to one shot per visit.
  if (options.shots.empty() || !visit.shot.insert(moment).second) return;
  // For the seventh shot, 1007 without its first digit gives 007, so the names sort in the order
  // of taking up to 999.
  std::string name = std::to_string(1000 + ++shotCount).substr(1) + ' ' + visit.place + ' ' + moment + ".png";
  std::ranges::replace(name, ' ', '-');
  if (!rig.screenshot(options.shots / name)) throw std::runtime_error("cannot save " + name);
}

std::string Player::where() const {
  const auto* cooking = director().takesInput() ? rig.find<StepScene>() : nullptr;
  return cooking ? sceneName + " step " + std::to_string(cooking->currentStep) : sceneName;
}

Sprite* Player::shown(std::string_view picture) const {
  const auto sprites = rig.sprites(picture);
  const auto found = std::ranges::find_if(sprites, &Node::shown);
  return found == sprites.end() ? nullptr : *found;
}

Vec2 Player::anywhereIn(Rect area) {
  return {random.between(area.x, area.right()), random.between(area.y, area.top())};
}

}  // namespace whisk::test
