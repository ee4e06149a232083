#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::test {

/// Sets an environment variable for as long as it lives.
class Variable {
 public:
  Variable(const char* variable, const std::string& value) : name(variable) {
    if (const char* present = std::getenv(name)) before = present;
    setenv(name, value.c_str(), 1);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

 private:
  const char* name;
  std::optional<std::string> before;
};

}  // namespace engine::test
