/*
 * Tells the steady time in seconds and the calling process's memory, now and at its peak, from the
 * kernel's status text.
 */
#pragma once

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

/// The steady clock, which all processes share.
inline double clockSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel counts in units of 1024 bytes, so 200000 kB gives 204.8; stod skips the blanks
    // and ignores the unit.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / 1e6;
  }
  throw std::runtime_error("the system does not tell " + field);
}

inline double residentMegabytes() { return statusMegabytes("VmRSS:"); }
inline double peakMegabytes() { return statusMegabytes("VmHWM:"); }

}  // namespace bench
