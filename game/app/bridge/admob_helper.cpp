/*
 * Turns each request into a call of a static method of the activity, through the engine's host.
 * All but the connection query go through `tell` and return no answer.
 */
#include "game/app/bridge/admob_helper.h"

#include "engine/platform/host.h"

namespace whisk::AdmobHelper {
namespace {

void tell(const char* method, const std::vector<std::string>& arguments = {}) {
  engine::host().call({HostActivityClassName, method}, arguments);
}

}  // namespace

void showAd() { tell("showAd"); }
void hideAd() { tell("hideAd"); }
void loadAdmob() { tell("loadAdmob"); }
// The strings are the activity's own spelling, which can differ from the function's name here.
void loadChartBoost() { tell("loadChartboost"); }
void isAvailAd() { tell("isAvailAd"); }
bool isInternetConnected() { return engine::host().ask({HostActivityClassName, "isConnected"}); }
void showMoreApps(const std::string& link) { tell("showMoreApps", {link}); }
void setValueForCheckScreen(const std::string& value) { tell("setValueForCheckScreen", {value}); }
void ShareImageJNI() { tell("ShareImageJNI"); }
void loadApp(const std::array<const char*, 6>& identifiers) {
  // Each pointer becomes a string, so none may be null.
  tell("loadApp", {identifiers.begin(), identifiers.end()});
}

}  // namespace whisk::AdmobHelper
