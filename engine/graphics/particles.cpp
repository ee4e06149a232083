/*
 * Emits particles and draws them from a closed formula. A particle stores its state at birth in
 * screen space; update advances the clock, adds births and removes the expired, and draw works out
 * position, size and fade from the age. Without a recipe the system never becomes active, so no
 * particles exist and the null recipe is not read.
 */
#include "engine/graphics/particles.h"

#include <limits>
#include <map>

#include "engine/graphics/particle_recipe.h"
#include "engine/graphics/picture_cache.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr std::size_t kMostAlive = 5'000;

std::shared_ptr<const ParticleRecipe> findRecipe(std::string_view file) {
  static std::map<std::string, std::shared_ptr<const ParticleRecipe>> known;
  const std::filesystem::path path = runtime().platform.assetFolder / file;
  // A failed read leaves a null entry, so the next system made from this file tries again. A
  // recipe that was read is kept and shared.
  auto& recipe = known[path.string()];
  try {
    if (!recipe) recipe = std::make_shared<ParticleRecipe>(readParticleRecipe(path));
  } catch (const std::runtime_error& failure) {
    logBadAsset(file, failure.what());
  }
  return recipe;
}

/// Counted as in the files: 0 is right and 90 is up.
Vec2 towards(float degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }

/// The clockwise turn that takes "up" to a direction.
float turnFromUp(Vec2 direction) { return std::atan2(direction.x, direction.y) / radians(1); }

struct Flight {
  Vec2 distance;
  Vec2 velocity;
};

/// The exact motion under gravity and drag, so that it is the same at every frame rate.
Flight fly(Vec2 velocity, Vec2 gravity, float drag, float seconds) {
  constexpr float kNoDrag = 0.01f;
  if (drag < kNoDrag) return {(velocity + gravity * (seconds / 2)) * seconds, velocity + gravity * seconds};
  const Vec2 terminal = gravity * (1 / drag);
  // The share of the gap to terminal velocity closed so far. With no gravity, drag 1 and velocity
  // 100, one second gives 0.632: velocity falls to 36.8 and the distance is 63.2.
  const float lost = -std::expm1(-drag * seconds);
  return {terminal * seconds + (velocity - terminal) * (lost / drag), velocity + (terminal - velocity) * lost};
}

// A length of 0 gives 1 at once, without dividing by it.
float ramp(float progress, float length) { return progress >= length ? 1 : progress / length; }

}  // namespace

Particles::Particles(std::string_view file)
    : recipeFile(file), recipe(findRecipe(file)), random(chance().below(std::numeric_limits<int>::max())) {
  if (recipe) setPicture(recipe->texture);
  restart();
}

void Particles::restart() {
  particles.clear();
  clock = 0;
  active = burstDue = recipe != nullptr;
}

void Particles::stop() { active = false; }

bool Particles::emitting() const { return active; }

void Particles::setPicture(std::string_view file) { texture = runtime().pictures->get(file); }

const std::string& Particles::file() const { return recipeFile; }

void Particles::update(float seconds) {
  if (!active && particles.empty()) return;
  const double before = clock;
  clock += seconds;

  if (active) {
    const Transform place = toScreen();
    // The burst has waited for this frame, because a system is put in its place only after it is made.
    for (int count = burstDue ? static_cast<int>(recipe->burst) : 0; count > 0; --count) emit(before, place);
    burstDue = false;

    active = recipe->duration < 0 || clock < recipe->duration;
    const double until = active ? clock : recipe->duration;
    // Births fall on multiples of 1/rate, whatever the frame length. At rate 10, a frame from 0.25
    // to 0.5 emits numbers 3, 4 and 5, born at 0.3, 0.4 and 0.5. At rate 0 the loop does not run.
    for (double number = std::floor(before * recipe->rate) + 1; number <= until * recipe->rate; ++number) {
      emit(number / recipe->rate, place);
    }
  }
  // Runs after emitting, so a life that began and ended within this frame is never drawn.
  std::erase_if(particles, [this](const Particle& particle) { return clock - particle.born >= particle.life; });
}

void Particles::emit(double time, const Transform& toScreen) {
  if (particles.size() >= kMostAlive) return;
  // The square root spreads births evenly over the disc instead of crowding its centre. The radius
  // reaches 0.5, so areaWidth and areaHeight are full extents.
  const float fromCentre = std::sqrt(random.between(0, 1)) / 2;
  const Vec2 spot = towards(random.between(0, 360)) * fromCentre;
  const Vec2 heading = toScreen.direction(towards(vary(recipe->angle, recipe->angleSpread)));
  // The root of the determinant is the mean scale: a node doubled both ways has determinant 4 and
  // scale 2. The absolute value covers mirrored nodes.
  particles.push_back({
      .born = time,
      .life = vary(recipe->life, recipe->lifeSpread),
      .position = toScreen(Vec2{spot.x * recipe->areaWidth, spot.y * recipe->areaHeight}),
      .velocity = heading * vary(recipe->speed, recipe->speedSpread),
      .scale = std::sqrt(std::abs(toScreen.determinant())),
      .extraSize = vary(0, recipe->sizeSpread),
      .rotation = vary(recipe->alignToFlight ? 0 : turnFromUp(toScreen.yAxis), recipe->rotationSpread),
      .spin = vary(recipe->spin, recipe->spinSpread),
      .tint = recipe->colors[random.below(static_cast<int>(recipe->colors.size()))],
  });
}

float Particles::vary(float value, float spread) {
  return spread == 0 ? value : value + random.between(-spread, spread);
}

void Particles::draw(Renderer& renderer, const Transform&) const {
  // Without particles the texture may be null, so the order of these tests matters. A zero width
  // would spoil the division below.
  if (particles.empty() || texture->size.width == 0) return;
  const float aspect = texture->size.height / texture->size.width;
  for (const Particle& particle : particles) {
    const auto age = static_cast<float>(std::max(clock - particle.born, 0.0));
    const float progress = age / particle.life;
    const float width = (std::lerp(recipe->startSize, recipe->endSize, progress) + particle.extraSize) * particle.scale;
    // A spread can push the size to zero or below.
    if (!(width > 0)) continue;

    const Vec2 gravity = Vec2{recipe->gravityX, recipe->gravityY} * particle.scale;
    const Flight flight = fly(particle.velocity, gravity, recipe->drag, age);
    const float turn =
        particle.rotation + particle.spin * age + (recipe->alignToFlight ? turnFromUp(flight.velocity) : 0);
    const Transform place = Transform::of(particle.position + flight.distance, turn, {width, width * aspect});
    Colour tint = particle.tint;
    // The fades multiply: at progress 0.9 with fadeOut 0.2, the second ramp halves the opacity.
    tint.alpha = recipe->opacity * ramp(progress, recipe->fadeIn) * ramp(1 - progress, recipe->fadeOut);
    renderer.add({.texture = texture.get(), .place = place * onto({-0.5f, -0.5f, 1, 1}), .tint = tint});
  }
}

}  // namespace engine
