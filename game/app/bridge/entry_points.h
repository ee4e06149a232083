#pragma once

/// What the activity tells the game. Any thread may call these, at any time.
namespace whisk::EntryPoints {

/// The two answers to `AdmobHelper::isAvailAd`.
void AvailAd();
void NotAvailAd();
/// The ad network's banner is up, or is not.
void ShowBannerAd();
void HideBannerAd();
/// Hands the ad identifiers to the activity.
void initGameViaNative();
/// Tells the player that there is no ad to show.
void myInternetMessage();
void endGame();

}  // namespace whisk::EntryPoints
