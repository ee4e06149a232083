#pragma once

#include <string>
#include <vector>

namespace bench {

/// Runs a program, with no shell in between, and returns the numbers that it prints. Throws if it fails.
std::vector<double> numbersFrom(std::vector<std::string> command);

}  // namespace bench
