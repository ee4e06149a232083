#pragma once

#include <atomic>

/// The state that outlives a screen. Only the frame loop touches it, but for the two atomic flags.
namespace whisk {

class SettingPanel;

enum class Dish { None, Pancakes, ChocolateBread, PitaPizza, CinnamonRolls, Frittata, SourCreamDonuts, Pasta };
inline constexpr int kDishCount = 7;

enum Tag {
  UsedTag = 9,          ///< The node has been used.
  ArmedTag = 10,        ///< The node may be touched now.
  ExitPopupTag = 1001,  ///< The exit popup, while it is a child of the panel.
};
/// Looks like full opacity, and marks a sprite's second state (a stove that is on).
inline constexpr int MarkOpacity = 254;

enum PopupSignal { NoSignal = 0, PopupClosed = 20 };
enum AlertKind { NoAlert = 0, SocialAlert = 3, ExitAlert = 51 };
enum OverlayKind { NoOverlay = 0, BackKeyOverlay = 2, CachedPoster = 202 };
enum class Orientation { Unknown, Landscape, Portrait };
enum class BannerLocation { Unknown, Top, Bottom };

// The screen's width over 1024, its height over 768, and the smaller of the two.
inline float scaleX1 = 0;
inline float scaleY1 = 0;
inline float minscale1 = 0;

inline Dish LevelNumber = Dish::Pancakes;  ///< The dish that was picked; none on the menus.
inline Dish ChoiseLevel = Dish::Pancakes;  ///< The dish whose scenes are running.
inline int SubView = 0;                    ///< The place of the running scene in its dish.
inline int OvenCount = 0;                  ///< Oven visits of the running dish.
inline bool isCutScreen = false;           ///< The running dish has been in the oven.
inline SettingPanel* setting = nullptr;    ///< The panel of the newest cooking scene, while it exists.
inline int indexScene = 0;                 ///< 0 on the title screen, 1 elsewhere.

/// The last picture of a dish could not be written, so the file may still hold an earlier one.
inline bool isDishPictureStale = false;

inline PopupSignal RingIndex = NoSignal;    ///< Set by a popup as it closes, cleared by the screen beneath.
inline AlertKind AlertIndexEx = NoAlert;    ///< What the next `RingAlertExtra` shows.
inline OverlayKind AlertIndex = NoOverlay;  ///< What the next `RingAlert` shows.

inline bool isAdActive = false;
inline std::atomic<bool> isAvail = false;       ///< The activity's last word on whether it has an ad.
inline std::atomic<bool> IsBannerShow = false;  ///< No network banner is up, so the house banners may show.
inline Orientation deviceOrientation = Orientation::Unknown;
inline BannerLocation bannerAdLocation = BannerLocation::Unknown;
inline bool AdManage = false;     ///< The screen wants no banner at all.
inline bool ShowAddWork = false;  ///< The next interstitial comes from the second network.
inline int BannerNo = 1;          ///< The house banner that shows, 1 to 3.
inline int BannerSec = 0;         ///< Checks for which it has shown.

/// Whether a popup has just closed. Clears the signal.
inline bool takePopupClosed() {
  const bool closed = RingIndex == PopupClosed;
  RingIndex = NoSignal;
  return closed;
}

}  // namespace whisk
