#include "engine/platform/host.h"

#include <atomic>

namespace engine {
namespace {

class AbsentHost : public Host {
  void call(Method, const std::vector<std::string>&) override {}
  bool ask(Method) override { return false; }
};

std::atomic<Host*> installed = nullptr;

}  // namespace

void installHost(Host* host) { installed = host; }

Host& host() {
  static AbsentHost absent;
  // Read once, so that a change by another thread between the test and the use cannot give null.
  Host* present = installed;
  return present ? *present : absent;
}

}  // namespace engine
