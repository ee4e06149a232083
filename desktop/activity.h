#pragma once

#include <filesystem>

#include "engine/platform/host.h"

namespace whisk::desktop {

/// Stands in for the app's activity: never connected and without network ads, it quits, opens store pages in the
/// browser, and shares a dish by saving its picture.
class Activity : public engine::Host {
 public:
  explicit Activity(std::filesystem::path picturesFolder) : pictures(std::move(picturesFolder)) {}

  void call(Method method, const std::vector<std::string>& arguments) override;
  bool ask(Method) override { return false; }

 private:
  void sharePicture() const;

  std::filesystem::path pictures;
};

}  // namespace whisk::desktop
