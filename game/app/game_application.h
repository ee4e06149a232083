#pragma once

#include "engine/application.h"

namespace whisk {

/// Starts the game on its title screen and silences it while it is in the background.
class GameApplication : public engine::Application {
 public:
  ~GameApplication() override;

  engine::ContextAttributes contextAttributes() const override;
  bool launched() override;
  void enteredBackground() override;
  void enteringForeground() override;
};

/// The host's way in: makes the one application, in place of any before it, and fills `screenFactories` afresh.
engine::Application& createApplication();

}  // namespace whisk
