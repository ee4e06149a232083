#pragma once

#include <string>
#include <vector>

namespace engine {

/// The program that has loaded the game, reached through its static methods. A method that is missing does nothing.
class Host {
 public:
  struct Method {
    const char* classPath;
    const char* name;
  };

  virtual ~Host() = default;

  /// Calls a method that takes strings and returns nothing.
  virtual void call(Method method, const std::vector<std::string>& arguments) = 0;
  /// Calls a method that takes nothing and returns a boolean; false if it cannot be called.
  virtual bool ask(Method method) = 0;
};

/// The host lives apart from the runtime, because it may talk to the game before there is a surface, and from any
/// thread. Until one is installed, and after null is, calls go nowhere.
void installHost(Host* host);
Host& host();

}  // namespace engine
