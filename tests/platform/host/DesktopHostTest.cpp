// The desktop stand-in for the Android host: every method the native side calls is answered.
#include <gtest/gtest.h>

#include <filesystem>

#include "../audio/LogCapture.h"
#include "platform/base/EventLog.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostBridge.h"

using namespace platform;

namespace {

// The tests share one bridge and one event log, so both are put back before and after each test;
// state left by one would otherwise show in the next.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostBridge::shared().reset();
        EventLog::shared().setKeeping(true);
    }
    void TearDown() override {
        HostBridge::shared().reset();
        EventLog::shared().setKeeping(false);
    }

    // The bridge takes ownership of the host. The reference is taken before the move and holds
    // only while the bridge keeps this host.
    DesktopHost& install(DesktopHost::Settings settings) {
        auto host = std::make_unique<DesktopHost>(std::move(settings));
        DesktopHost& installed = *host;
        HostBridge::shared().setHost(std::move(host));
        return installed;
    }
    static HostBridge& bridge() { return HostBridge::shared(); }

    // A member and not a local, so it captures from before SetUp until after TearDown.
    LogCapture log_;
};

TEST_F(DesktopHostTest, AnswersEveryMethodTheNativeSideCalls) {
    DesktopHost& host = install({});
    const DesktopHostClasses& classes = host.settings().classes;
    const std::string getter = host.activityGetterSignature();
    const std::string text = "(Ljava/lang/String;)V";
    struct Case {
        std::string classPath;
        const char* method;
        std::string signature;
        std::vector<HostArg> args;
    };
    // Each signature is in JNI form and has to agree with the arguments beside it: (I)V takes an
    // int, (Z)V a boolean, (ILjava/lang/String;)V an int and then a string, and all three return
    // nothing. The getter signature takes nothing and returns the activity.
    const Case cases[] = {
        {classes.activity, "getInstance", getter, {}},
        {classes.activity, "showMore", getter, {}},
        {classes.activity, "hideMore", getter, {}},
        {classes.activity, "mainScreenTrue", getter, {}},
        {classes.activity, "mainScreenFalse", getter, {}},
        {classes.activity, "getAd", getter, {}},
        {classes.activity, "call_multilang", text, {"13"}},
        {classes.baseActivity, "showInterstitialAd", "()V", {}},
        {classes.bridge, "SaveImageAndroidJNI", text, {"Image_Save.png"}},
        {classes.bridge, "SaveImageToGallery", text, {"Image_Save.png"}},
        {classes.drawingView, "multitouchon", "()V", {}},
        {classes.drawingView, "multitouchoff", "()V", {}},
        {classes.makerActivity, "showAdColonyVideoAd", "()V", {}},
        {classes.analytics, "setTrackerWithTrackingId", text, {"UA-1"}},
        {classes.analytics, "setTrackUncaughtExceptions", "(Z)V", {true}},
        {classes.analytics, "setDispatchInterval", "(I)V", {30}},
        {classes.analytics, "sendScreen", text, {"Title"}},
        {classes.analytics, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {"ui", "tap", "play", 1}},
        {classes.analytics, "setCustomDimension", "(ILjava/lang/String;)V", {2, "kids"}},
    };
    for (const Case& c : cases) {
        // The log grows over the whole loop, so the count is taken anew before each call and the
        // call must add exactly one line.
        std::size_t linesBefore = log_.at(LogLevel::Info).size();
        auto result = bridge().callStatic(c.classPath, c.method, c.signature, c.args);
        EXPECT_TRUE(result.found()) << c.method;
        EXPECT_EQ(log_.at(LogLevel::Info).size(), linesBefore + 1) << c.method << ": one info line each";
    }
    auto activity = bridge().callStatic(classes.activity, "getAd", getter);
    ASSERT_NE(activity.object(), nullptr);
    EXPECT_EQ(activity.object()->classPath, classes.activity);
    // These two are called on the object that getAd returned, not on a class, so the table of
    // static calls cannot cover them.
    EXPECT_TRUE(bridge().callInstance(*activity.object(), "adshow", "()V").found());
    EXPECT_TRUE(bridge().callInstance(*activity.object(), "adhide", "()V").found());
    // The values come from the table above and show that the arguments reach the log, strings
    // quoted and numbers bare.
    EXPECT_EQ(log_.countContaining("language value \"13\""), 1u);
    EXPECT_EQ(log_.countContaining("analytics sendEvent(\"ui\", \"tap\", \"play\", 1)"), 1u);
}

TEST_F(DesktopHostTest, BannerRequestAnswersWithTheConfiguredViewScale) {
    DesktopHost::Settings settings;
    // Set as a number, it comes back to the native side as the text "89".
    settings.bannerScale = 89;
    DesktopHost& host = install(settings);
    std::vector<std::string> scales;
    bridge().registerNative("ScaleMyView", [&](const NativeCall& call) { scales.push_back(call.arg(0)); });

    auto activity = bridge().callStatic(host.settings().classes.activity, "getAd", host.activityGetterSignature());
    ASSERT_NE(activity.object(), nullptr);
    bridge().callInstance(*activity.object(), "adshow", "()V");
    EXPECT_TRUE(scales.empty());  // queued like any call from the host

    bridge().pumpNativeCalls();
    EXPECT_EQ(scales, std::vector<std::string>{"89"});
}

TEST_F(DesktopHostTest, WithoutABannerValueTheViewKeepsItsScale) {
    DesktopHost& host = install({});
    // The object is built by hand, so no getAd call comes first. With no bannerScale set, adshow
    // must not queue a ScaleMyView call.
    bridge().callInstance(HostObject{host.settings().classes.activity, 1}, "adshow", "()V");
    EXPECT_EQ(bridge().pendingNativeCalls(), 0u);
}

TEST_F(DesktopHostTest, ShareRequestNamesTheSavedPicturesFullPath) {
    auto folder = std::filesystem::temp_directory_path() / "tamboree-desktop-host";
    DesktopHost::Settings settings;
    settings.writablePath = folder.string();
    DesktopHost& host = install(settings);

    bridge().callStatic(host.settings().classes.bridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                        {"Image_Save.png"});

    // The request carries only the file name; the host joins it to writablePath. Nothing in this
    // test creates the folder or the picture, so the line does not depend on the file existing.
    EXPECT_EQ(log_.countContaining((folder / "Image_Save.png").string()), 1u);
}

TEST_F(DesktopHostTest, ClassPathsComeFromTheSettings) {
    DesktopHost::Settings settings;
    // The activity's path also goes into the getter signature, between "()L" and ";", so both
    // change together.
    settings.classes.activity = "com/example/Game";
    DesktopHost& host = install(settings);
    EXPECT_EQ(host.activityGetterSignature(), "()Lcom/example/Game;");
    EXPECT_TRUE(bridge().callStatic("com/example/Game", "showMore", "()Lcom/example/Game;").found());
    // The default path is no longer answered once another is set: the setting replaces it and does
    // not add to it.
    EXPECT_FALSE(bridge().callStatic(DesktopHostClasses{}.activity, "showMore", "()Lcom/example/Game;").found());
}

} // namespace
