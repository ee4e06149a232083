// The native methods of the activity and of `Feedback`, under the names by which Java looks for them.

#include "engine/platform/jni/jni_host.h"
#include "game/app/bridge/build_settings.h"
#include "game/app/bridge/entry_points.h"

using namespace whisk;

extern "C" {

// Connects Java with the game. Loading the library runs this function first, which installs the
// host through which the game calls the activity; the host is static because the engine is given
// its address. The natives below ignore their Java arguments and pass straight on to
// `EntryPoints`.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
  static engine::JniHost activity(*machine, {HostActivityClassName});
  engine::installHost(&activity);
  return JNI_VERSION_1_6;
}

JNIEXPORT void WHISK_ACTIVITY_NATIVE(AvailAd)(JNIEnv*, jobject) { EntryPoints::AvailAd(); }
JNIEXPORT void WHISK_ACTIVITY_NATIVE(NotAvailAd)(JNIEnv*, jobject) { EntryPoints::NotAvailAd(); }
JNIEXPORT void WHISK_ACTIVITY_NATIVE(ShowBannerAd)(JNIEnv*, jobject) { EntryPoints::ShowBannerAd(); }
JNIEXPORT void WHISK_ACTIVITY_NATIVE(HideBannerAd)(JNIEnv*, jobject) { EntryPoints::HideBannerAd(); }
JNIEXPORT void WHISK_ACTIVITY_NATIVE(initGameViaNative)(JNIEnv*, jobject) { EntryPoints::initGameViaNative(); }
JNIEXPORT void WHISK_ACTIVITY_NATIVE(myInternetMessage)(JNIEnv*, jobject) { EntryPoints::myInternetMessage(); }
// Declared by the feedback class, unlike the others, hence the different macro.
JNIEXPORT void WHISK_FEEDBACK_NATIVE(endGame)(JNIEnv*, jobject) { EntryPoints::endGame(); }

}  // extern "C"
