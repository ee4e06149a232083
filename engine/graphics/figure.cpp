/*
 * Reads atlas and skeleton files from JSON and works out where the bones stand at a given time.
 * The atlas has to be read first, since readFigure replaces region names by their rectangles. It
 * also turns bone names into indices, so that pose looks up only the animation by name. Required
 * keys are read with at(), which throws if they are missing; optional ones fall back to zero or to
 * no keyframes.
 */
#include "engine/graphics/figure.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr double kLargest = 1e6;

Json readJson(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("the file cannot be opened");
  // With exceptions turned off, a syntax error gives a discarded value. That is no object either,
  // so one check covers both cases.
  Json json = Json::parse(stream, nullptr, false);
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
  return json;
}

float number(const Json& json) {
  const auto value = json.get<double>();
  // Checked while it is still a double, since a number such as 1e300 does not fit a float.
  if (std::abs(value) > kLargest) throw std::runtime_error("a number is too large");
  return static_cast<float>(value);
}

float numberOrZero(const Json& object, const char* key) { return object.contains(key) ? number(object[key]) : 0; }

Vec2 point(const Json& object) { return {numberOrZero(object, "x"), numberOrZero(object, "y")}; }

template <class T>
const T& lookUp(const std::map<std::string, T>& known, const std::string& name) {
  const auto found = known.find(name);
  if (found == known.end()) throw std::runtime_error(Json(name).dump() + " is used before it is defined");
  return found->second;
}

Figure::Keyframes readKeyframes(const Json& motion, const char* key) {
  if (!motion.contains(key)) return {};
  Figure::Keyframes frames;
  for (const Json& frame : motion[key]) frames.push_back({number(frame.at(0)), number(frame.at(1))});
  // Stable, so that keyframes of the same time keep their order in the file. With (1, 0) and then
  // (1, 5), the value jumps to 5 at time 1.
  std::ranges::stable_sort(frames, {}, [](const auto& frame) { return frame[0]; });
  return frames;
}

float valueAt(const Figure::Keyframes& frames, float time, float fallback) {
  if (frames.empty()) return fallback;
  // The keyframe before this one is at or before the time and this one is after it, so the
  // division below is never by zero. Between (0, 10) and (2, 20), time 0.5 gives a share of 0.25
  // and the value 12.5. Outside the keyframes the first or last value holds.
  const auto next = std::ranges::find_if(frames, [&](const auto& frame) { return frame[0] > time; });
  if (next == frames.begin()) return frames.front()[1];
  if (next == frames.end()) return frames.back()[1];
  const auto [startTime, startValue] = *(next - 1);
  const auto [endTime, endValue] = *next;
  return std::lerp(startValue, endValue, (time - startTime) / (endTime - startTime));
}

}  // namespace

std::vector<Transform> Figure::pose(const std::string& animation, float time) const {
  static const Motion still;
  std::vector<Transform> places;
  for (const Bone& bone : bones) {
    const auto found = bone.motions.find(animation);
    const Motion& motion = found == bone.motions.end() ? still : found->second;
    // Keyframes for position and rotation are added to the bone at rest, while the scale is taken
    // as it is.
    const Transform own =
        Transform::of(bone.position + Vec2{valueAt(motion.x, time, 0), valueAt(motion.y, time, 0)},
                      bone.rotation + valueAt(motion.rotation, time, 0), valueAt(motion.scale, time, 1));
    // A parent has a lower index, so its place is already known and includes those of its own
    // ancestors.
    places.push_back(bone.parent ? places[*bone.parent] * own : own);
  }
  return places;
}

Atlas readAtlas(const std::filesystem::path& file) {
  const Json json = readJson(file);
  Atlas atlas{json.at("picture").get<std::string>()};
  for (const auto& [name, box] : json.at("regions").items()) {
    atlas.regions[name] = {number(box.at(0)), number(box.at(1)), number(box.at(2)), number(box.at(3))};
  }
  return atlas;
}

Figure readFigure(const std::filesystem::path& file, const Atlas& atlas) {
  const Json json = readJson(file);
  Figure figure{.size = {number(json.at("size").at(0)), number(json.at("size").at(1))}};

  // A bone can name only one before it as its parent, which rules out cycles.
  std::map<std::string, std::size_t> boneIndex;
  for (const Json& entry : json.at("bones")) {
    Figure::Bone bone{.position = point(entry), .rotation = numberOrZero(entry, "rotation")};
    if (entry.contains("parent")) bone.parent = lookUp(boneIndex, entry["parent"].get<std::string>());
    // Entered only after the parent has been looked up, so a bone that names itself is refused
    // too. If a name is repeated, later entries mean the latest bone.
    boneIndex[entry.at("name").get<std::string>()] = figure.bones.size();
    figure.bones.push_back(bone);
  }
  for (const Json& entry : json.at("pictures")) {
    figure.pictures.push_back({lookUp(atlas.regions, entry.at("region").get<std::string>()),
                               lookUp(boneIndex, entry.at("bone").get<std::string>()), point(entry)});
  }
  if (!json.contains("animations")) return figure;
  for (const auto& [animation, motions] : json["animations"].items()) {
    for (const auto& [bone, motion] : motions.items()) {
      // Motion for an unknown bone throws. A key left out gives an empty list, for which pose uses
      // 0, or 1 for the scale.
      figure.bones[lookUp(boneIndex, bone)].motions[animation] = {
          readKeyframes(motion, "x"), readKeyframes(motion, "y"), readKeyframes(motion, "rotation"),
          readKeyframes(motion, "scale")};
    }
  }
  return figure;
}

}  // namespace engine
