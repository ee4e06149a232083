#pragma once

#include <array>
#include <string>

#include "game/app/bridge/build_settings.h"

/// What the game asks of the activity. Each function calls one of its static methods; a missing one does nothing.
namespace whisk::AdmobHelper {

/// Shows or hides the ad network's banner.
void showAd();
void hideAd();
/// Asks for an interstitial of the first or of the second network.
void loadAdmob();
void loadChartBoost();
/// The answer comes later, in `isAvail`.
void isAvailAd();
bool isInternetConnected();
/// Opens a store page.
void showMoreApps(const std::string& link);
/// "closeApp1" closes the app.
void setValueForCheckScreen(const std::string& value);
/// Shares the picture of the dish, which the activity finds by its name.
void ShareImageJNI();
/// Sets the two ad networks up.
void loadApp(const std::array<const char*, 6>& identifiers);

}  // namespace whisk::AdmobHelper
