/*
 * Keeps the settings in a map that is read once, in the constructor, and answers every query from
 * memory. Each setter changes the map and then writes all of it through `replaceFile`.
 */
#include "engine/storage/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::variant<bool, int>>;

/// Nothing unless the file is a JSON object of booleans and integers.
std::optional<Values> read(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  // Malformed text yields a discarded value instead of an exception, and that is not an object
  // either.
  const auto document = nlohmann::json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;

  Values values;
  for (const auto& [key, value] : document.items()) {
    // The comparison as doubles refuses numbers that an int cannot hold: 4294967297 would turn
    // into 1.
    if (value.is_boolean()) {
      values[key] = value.get<bool>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      values[key] = value.get<int>();
    } else {
      // One unsuitable value rejects the whole file.
      return std::nullopt;
    }
  }
  return values;
}

void write(const std::filesystem::path& file, const Values& values) {
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    // Keeps a boolean a JSON boolean; read back as a number, it would no longer count as a flag.
    document[key] = std::visit([](auto held) { return nlohmann::json(held); }, value);
  }
  replaceFile(file, [&](const std::filesystem::path& temporary) {
    std::ofstream stream(temporary);
    stream << document.dump(2) << '\n';
    // Closing flushes the buffer, so a late write error still shows in `good()`.
    stream.close();
    return stream.good();
  });
}

void setAside(const std::filesystem::path& file) {
  auto aside = file;
  aside += ".damaged";
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  logLine("The settings in " + file.string() + " are damaged" + (error ? "" : "; kept as " + aside.string()));
}

// A key held with the other type counts as absent.
template <class T>
T lookUp(const Values& values, const std::string& key) {
  const auto found = values.find(key);
  return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : T{};
}

}  // namespace

Settings::Settings(std::filesystem::path file) : path(std::move(file)) {
  std::error_code ignored;
  // A file that does not exist, as on a first run, is no damage and is not logged.
  if (auto stored = read(path)) {
    values = std::move(*stored);
  } else if (std::filesystem::exists(path, ignored)) {
    setAside(path);
  }
}

bool Settings::flag(const std::string& key) const { return lookUp<bool>(values, key); }

int Settings::number(const std::string& key) const { return lookUp<int>(values, key); }

void Settings::setFlag(const std::string& key, bool value) {
  values[key] = value;
  write(path, values);
}

void Settings::setNumber(const std::string& key, int value) {
  values[key] = value;
  write(path, values);
}

}  // namespace engine
