#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

/// Runs a program, with no shell in between, and returns the numbers that it prints. Throws if it fails.
std::vector<double> numbersFrom(std::vector<std::string> command);

/// A program that runs beside this one, from start to end, and answers each request with numbers, one a line.
class Companion {
 public:
  explicit Companion(std::vector<std::string> command);
  ~Companion();
  Companion(const Companion&) = delete;
  Companion& operator=(const Companion&) = delete;

  /// Writes the request as a line and waits for that many numbers. Throws if the program has failed.
  std::vector<double> ask(const std::string& request, std::size_t answers);
  /// Waits for numbers that the program prints unasked, such as a sign that it is ready.
  std::vector<double> read(std::size_t answers);

 private:
  std::string name;
  pid_t child = 0;
  std::FILE* input = nullptr;
  std::FILE* output = nullptr;
};

}  // namespace bench
