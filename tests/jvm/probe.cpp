// BridgeTest's hands inside libwhisk.so: they make the game's calls, run its frames and read its state.

#include <jni.h>

#include <thread>

#include "game/app/bridge/admob_helper.h"
#include "tests/support/game_rig.h"

using namespace whisk;

namespace {

// Empty until startGame and again after stopGame, so runFrames and state may only be called in
// between.
std::optional<whisk::test::GameRig> rig;

bool callEveryMethod() {
  AdmobHelper::showAd();
  AdmobHelper::hideAd();
  AdmobHelper::loadAdmob();
  AdmobHelper::loadChartBoost();
  AdmobHelper::isAvailAd();
  AdmobHelper::showMoreApps("https://example.com/café");
  AdmobHelper::setValueForCheckScreen("closeApp1");
  AdmobHelper::ShareImageJNI();
  AdmobHelper::loadApp({"1", "2", "3", "4", "5", "6"});
  // Only this last answer travels back to Java; the other calls are made for their effect on the
  // host.
  return AdmobHelper::isInternetConnected();
}

}  // namespace

extern "C" {

JNIEXPORT jboolean Java_BridgeTest_callEveryMethod(JNIEnv*, jclass, jboolean fromNativeThread) {
  if (!fromNativeThread) return callEveryMethod();
  bool connected = false;
  // A thread born in native code starts out unknown to the Java VM. The join must come before the
  // return, because the lambda writes to a local variable by reference.
  std::thread([&] { connected = callEveryMethod(); }).join();
  return connected;
}

JNIEXPORT void Java_BridgeTest_startGame(JNIEnv*, jclass) {
  // Fetched before the rig exists, since the rig's constructor installs itself as host. Launching
  // later lets the calls made during launch reach Java too.
  Host& java = host();
  rig.emplace(whisk::test::RigOptions{}, whisk::test::Launch::Later);
  installHost(&java);  // The rig has put itself in its place.
  rig->launch();
}

JNIEXPORT void Java_BridgeTest_stopGame(JNIEnv*, jclass) { rig.reset(); }

JNIEXPORT void Java_BridgeTest_runFrames(JNIEnv*, jclass, jint count) {
  while (count-- > 0) rig->step();
}

JNIEXPORT jstring Java_BridgeTest_state(JNIEnv* env, jclass) {
  std::string state;
  if (isAvail) state += "isAvail;";
  if (IsBannerShow) state += "IsBannerShow;";
  for (const auto& event : rig->events) {
    // The rig records a message box with its title as the detail and its text as the sole
    // argument.
    if (event.kind == "message") state += "box '" + event.detail + "' '" + event.arguments.at(0) + "';";
  }
  if (director().ended()) state += "ended;";
  return env->NewStringUTF(state.c_str());
}

}  // extern "C"
