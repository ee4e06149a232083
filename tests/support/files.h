/*
 * Reads whole files byte for byte, and lists the names directly inside a folder, sorted and
 * without their path.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace engine::test {

inline std::string contentsOf(const std::filesystem::path& file) {
  std::ostringstream contents;
  // A file that cannot be opened yields an empty string.
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return contents.str();
}

inline std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

}  // namespace engine::test
