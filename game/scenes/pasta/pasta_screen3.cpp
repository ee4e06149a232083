/*
 * Cooks a sauce from vegetables and spices and tosses pasta in it, all in one pan. The layers are
 * created first, and the steps then run through oil, bowls, spices, a staged stir, the pasta, a
 * second stir, the lid and the stove. The first stir merges its ingredients into the sauce layer.
 * The second, TossInSauce, takes that same layer and fades it against the coated pasta instead of
 * switching pictures.
 */
#include "game/scenes/pasta/pasta.h"

namespace whisk {
namespace {

/// A stir without stages: with each move the coated pasta shows a little more, and the bare sauce a little less.
class TossInSauce : public StirChain {
 public:
  struct Values {
    StirChain::Values stir;
    Node& sauce;
  };
  // Only given.stir is moved from, so given.sauce can still be read afterwards.
  TossInSauce(ChainStepScene& owner, Values given) : StirChain(owner, std::move(given.stir)), sauce(given.sauce) {}

 private:
  // Returns true once the stir is done. If the mixture starts at opacity 0, it gains 3 a move and
  // reaches 240 on the 80th, when a sauce that began at 255 is down to 95.
  bool count() override {
    sauce.opacity -= 2;
    values.mixture.opacity += 3;
    if (values.mixture.opacity < 240) return false;
    // The last bit up to full opacity is made in one go, and the pasta and sauce are hidden in the
    // same move, so the nearly opaque mixture covers the switch.
    values.mixture.opacity = 255;
    for (Node& layer : values.ingredients) layer.opacity = 0;
    return true;
  }

  Node& sauce;
};

}  // namespace

void PastaScreen3::addSprites() {
  addPan({.picture = "deep_pan.png",
          .position = workArea(281, 423),
          .oilPicture = "pa1_olive_oil.png",
          .steamAt = {90, 14},
          .steamScale = 0.4f});
  auto& garlic = addFood("pa3_garlic.png", Appears::ByGrowing);
  auto& onion = addFood("pa3_onion.png", Appears::ByGrowing);
  auto& capsicum = addFood("pa3_pepper.png", Appears::ByGrowing);
  auto& tomato = addFood("pa3_tomato.png", Appears::ByGrowing);
  auto& salt = addFood("pa3_salt.png", Appears::ByFading);
  auto& pepper = addFood("pa3_black_pepper.png", Appears::ByFading);
  auto& paprika = addFood("pa3_paprika.png", Appears::ByFading);
  auto& soya = addFood("pa3_soya_sauce.png", Appears::ByGrowing);
  auto& sauce = addFood("pa3_ani1.png", Appears::ByFading);
  auto& pasta = addFood("pa3_cooked_pasta.png", Appears::ByGrowing);
  auto& mixture = addFood("pa3_ani4.png", Appears::ByFading);
  auto& finished = addFood("pa3_ani5.png", Appears::ByFading);
  for (Node& layer : Nodes{garlic, onion, capsicum, tomato, salt, pepper, paprika, soya, sauce}) EffectMove(layer);

  auto& oilBottle = addTool<Pourer>(Pourer::Of::Oil);
  auto& garlicBowl = addTool<IngredientBowl>("bowl_orange.png", "pa3_bowl_garlic.png");
  addOilAndBowlSteps(oilBottle, "add garlic clove.mp3", garlicBowl, garlic);

  auto& onionBowl = addTool<IngredientBowl>("bowl_purple.png", "pa3_bowl_onion.png");
  auto& capsicumBowl = addTool<IngredientBowl>("bowl_orange.png", "pa3_bowl_pepper.png");
  // Both bowls enter here, so the capsicum step below brings in nothing.
  addBowlStep({.voice = "c_add chopped onion.mp3", .enter = {onionBowl, capsicumBowl}}, onionBowl, onion);
  addBowlStep({.voice = "add capsicum.mp3"}, capsicumBowl, capsicum);

  auto& tomatoBowl = addTool<IngredientBowl>("bowl_purple.png", "pa3_bowl_tomato.png");
  auto& saltShaker = addSaltShaker();
  addBowlStep({.voice = "c_add chopped tomato.mp3", .enter = {tomatoBowl, saltShaker}}, tomatoBowl, tomato);
  addSpiceSteps(saltShaker, {salt, workArea(409, 650)}, {pepper, workArea(439, 670)}, {paprika, workArea(429, 640)});

  auto& soyaBowl = addTool<IngredientBowl>("bowl_purple.png", "pa3_soya_sauce.png");
  addBowlStep({.voice = "add soya sauce.mp3", .enter = {soyaBowl}}, soyaBowl, soya);

  auto frying = spatulaStir(sauce);
  // oilLayer is dereferenced, so the pan with its oilPicture has to exist by now. The list names
  // what the stir replaces; a food added to the pan before this step belongs in it too, or it
  // would remain beside the sauce.
  frying.ingredients = {*oilLayer, garlic, onion, capsicum, tomato, salt, pepper, paprika, soya};
  frying.stages = {{4, "pa3_ani1.png"}, {149, "pa3_ani2.png"}, {249, "pa3_ani3.png"}};
  frying.blended = [this] { stopSizzling(); };
  addStep<StirChain>({.voice = "c_mix it well.mp3", .enter = {frying.tool}}, frying);

  auto& pastaBowl = addTool<IngredientBowl>("bowl_purple.png", "pa3_bowl_cooked_pasta.png");
  addBowlStep({.voice = "add boil pasta.mp3", .enter = {pastaBowl}, .bounce = false}, pastaBowl, pasta);

  auto tossing = spatulaStir(mixture);
  // The sauce is listed here and also handed to TossInSauce: the list hides it at the end, while
  // the separate reference dims it with each move. No stages are set, because count() works by
  // opacity alone.
  tossing.ingredients = {pasta, sauce};
  addStep<TossInSauce>(
      {.voice = "c_mix it well and cook it for sometimes.mp3", .enter = {tossing.tool}, .touchesAfter = 0.6f},
      {.stir = tossing, .sauce = sauce});

  // The mixture has to vanish as the finished dish appears, since both are layers of the same pan.
  addLidSteps({.appear = {finished}, .vanish = {mixture}});
  addStoveOff({.touchesAfter = 0});
}

}  // namespace whisk
