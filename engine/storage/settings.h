#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Small values that last from run to run. Every change is written through, whole or not at all.
class Settings {
 public:
  /// A damaged file is set aside and the store starts empty.
  explicit Settings(std::filesystem::path file);

  /// False when absent.
  bool flag(const std::string& key) const;
  /// 0 when absent.
  int number(const std::string& key) const;
  void setFlag(const std::string& key, bool value);
  void setNumber(const std::string& key, int value);

 private:
  std::filesystem::path path;
  std::map<std::string, std::variant<bool, int>> values;
};

}  // namespace engine
