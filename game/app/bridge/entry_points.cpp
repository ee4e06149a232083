#include "game/app/bridge/entry_points.h"

#include "game/app/bridge/admob_helper.h"
#include "game/common/prelude.h"
#include "game/common/state.h"

namespace whisk::EntryPoints {

void AvailAd() { isAvail = true; }
void NotAvailAd() { isAvail = false; }
void ShowBannerAd() { IsBannerShow = false; }
void HideBannerAd() { IsBannerShow = true; }
void initGameViaNative() { AdmobHelper::loadApp(kAdIdentifiers); }

// The engine belongs to the frame loop's thread, so these two leave their work to it.

void myInternetMessage() {
  post([] { shell().messageBox("No Ad to show", ""); });
}

void endGame() {
  post([] { director().end(); });
}

}  // namespace whisk::EntryPoints
