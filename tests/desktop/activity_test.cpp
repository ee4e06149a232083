/*
 * Calls the activity by method name, as the game would, and checks what comes of it: events that
 * the rig records, the director's end, and files in a scratch pictures folder.
 */
#include "desktop/activity.h"

#include <gmock/gmock.h>

#include "tests/support/files.h"
#include "tests/support/rig.h"

namespace whisk::desktop {
namespace {

using namespace engine::test;
using namespace testing;

// The order of the members matters: `pictures` is made from `home`, and `activity` from
// `pictures`.
class StandIn : public Test {
 protected:
  void call(const char* method, const std::vector<std::string>& arguments = {}) {
    activity.call({"any/Class", method}, arguments);
  }
  void share(const char* picture) {
    // The stream is a temporary, so the file is closed and complete before the call that shares
    // it.
    std::ofstream(engine::writableFolder() / "RenderedImage.jpg") << picture;
    call("ShareImageJNI");
  }

  Rig rig;
  ScratchFolder home;
  const std::filesystem::path pictures = home.path / "Pictures";
  Activity activity{pictures};
};

TEST_F(StandIn, IsOfflineAndShowsNoAds) {
  EXPECT_FALSE(activity.ask({"any/Class", "isConnected"}));
  for (const char* method : {"showAd", "hideAd", "loadAdmob", "loadChartboost", "isAvailAd", "loadApp"}) call(method);
  EXPECT_THAT(rig.events, IsEmpty());
}

TEST_F(StandIn, OpensStorePagesAndQuitsOnlyWhenTold) {
  call("showMoreApps", {"https://example.com/store"});
  EXPECT_THAT(rig.details("url"), ElementsAre("https://example.com/store"));
  call("setValueForCheckScreen", {"other"});
  EXPECT_FALSE(engine::director().ended());
  call("setValueForCheckScreen", {"closeApp1"});
  EXPECT_TRUE(engine::director().ended());
}

TEST_F(StandIn, SavesEachSharedPictureUnderANewNameAndSaysWhere) {
  share("pancake");
  share("pasta");
  // The first picture must still hold its own text after the second is saved, which shows that
  // nothing was overwritten.
  EXPECT_EQ(contentsOf(pictures / "Whisk and Nibble 1.jpg"), "pancake");
  EXPECT_EQ(contentsOf(pictures / "Whisk and Nibble 2.jpg"), "pasta");
  ASSERT_THAT(rig.details("message"), ElementsAre("Picture saved", "Picture saved"));
  EXPECT_THAT(rig.events.back().arguments, ElementsAre(EndsWith(pictures / "Whisk and Nibble 2.jpg")));
}

TEST_F(StandIn, OwnsUpWhenThereIsNoPictureOrNoPlaceForIt) {
  // Nothing has been rendered yet, so there is no file to share.
  call("ShareImageJNI");
  EXPECT_THAT(namesIn(pictures), IsEmpty());
  // A plain file now has the folder's name, so no picture can be saved inside it.
  std::filesystem::remove(pictures);
  std::ofstream(pictures) << "a file in the way";
  share("pancake");
  EXPECT_THAT(rig.details("message"), ElementsAre("Picture not saved", "Picture not saved"));
}

}  // namespace
}  // namespace whisk::desktop
