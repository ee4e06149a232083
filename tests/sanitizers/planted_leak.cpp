// Loses memory on purpose once the graphics driver, with its thread-local storage, has been loaded. A sanitized
// build's leak check must report it, and must not fall over the driver's storage while it looks.
#include "engine/platform/window.h"

namespace {

char* volatile planted = nullptr;

}  // namespace

int main() {
  const auto window = engine::Window::offscreen({64, 64});
  planted = new char[4321];
  planted = nullptr;
}
