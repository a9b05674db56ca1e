// The calls to the host and the host's calls to the native side, with their class paths, names,
// signatures and arguments; the language list.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "shell/AndroidJNI.h"
#include "shell/GoogleAnalytics.h"
#include "shell/LanguageList.h"
#include "shell/SettingsKeys.h"
#include "shell/ShellTestSupport.h"
#include "shell/demoClass.h"

using shelltest::AppStage;
using shelltest::StageSettings;

namespace {

// One native operation and the single host call it must cause. The path and signature are owned
// strings because some are computed when the table is built. `name` becomes part of the test name,
// so it must be unique and hold only letters and digits.
struct HostCallCase {
    const char* name;
    std::function<void()> call;
    std::string classPath;
    const char* method;
    std::string signature;
    std::vector<platform::HostArg> args;
};

// Runs while the parameterised tests are being registered, before a test body has made a stage, so
// what it calls must work without one.
std::vector<HostCallCase> nativeToHostCases() {
    const std::string activity = HostClasses::activity();
    const std::string getter = shelltest::activityGetter();
    // The arguments are compared by type as well as order with the JNI signature in mind. The
    // language number travels as text, so 13 becomes "13" and -7 becomes "-7" with no clamping,
    // while the dispatch interval stays an integer under "(I)V". The popup's flag is not an
    // argument at all: it picks one of two methods, `mainScreenTrue` or `mainScreenFalse`.
    return {
        {"getInstance", demoClass::getInstance, activity, "getInstance", getter, {}},
        {"ShowMore", demoClass::TiqPromotion_ShowMoreButton, activity, "showMore", getter, {}},
        {"HideMore", demoClass::TiqPromotion_HideMoreButton, activity, "hideMore", getter, {}},
        {"PopupTrue",
         [] { demoClass::TiqPromotion_ShowHomeScreenPopup(true); },
         activity,
         "mainScreenTrue",
         getter,
         {}},
        {"PopupFalse",
         [] { demoClass::TiqPromotion_ShowHomeScreenPopup(false); },
         activity,
         "mainScreenFalse",
         getter,
         {}},
        {"FullScreenAd",
         demoClass::ShowFullScreenAd,
         HostClasses::kBaseActivity,
         "showInterstitialAd",
         "()V",
         {}},
        {"Language",
         [] { demoClass::My_LanguageCodeIs(13); },
         activity,
         "call_multilang",
         "(Ljava/lang/String;)V",
         {"13"}},
        {"LanguageOther",
         [] { demoClass::My_LanguageCodeIs(-7); },
         activity,
         "call_multilang",
         "(Ljava/lang/String;)V",
         {"-7"}},
        {"Share",
         demoClass::Open_Share_Sheet,
         HostClasses::kBridge,
         "SaveImageAndroidJNI",
         "(Ljava/lang/String;)V",
         {"Image_Save.png"}},
        {"Gallery",
         [] { demoClass::saveToGallry("picture.png"); },
         HostClasses::kBridge,
         "SaveImageToGallery",
         "(Ljava/lang/String;)V",
         {"picture.png"}},
        {"MultiTouchOn",
         [] { demoClass::setMultiTouchOn(true); },
         HostClasses::kDrawingView,
         "multitouchon",
         "()V",
         {}},
        {"MultiTouchOff",
         [] { demoClass::setMultiTouchOn(false); },
         HostClasses::kDrawingView,
         "multitouchoff",
         "()V",
         {}},
        {"AdColony",
         demoClass::ShowAdColonyAd,
         HostClasses::kMakerActivity,
         "showAdColonyVideoAd",
         "()V",
         {}},
        {"Tracker",
         [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); },
         HostClasses::kAnalytics,
         "setTrackerWithTrackingId",
         "(Ljava/lang/String;)V",
         {"UA-1"}},
        {"UncaughtExceptions",
         [] { GoogleAnalytics::setTrackUncaughtExceptions(true); },
         HostClasses::kAnalytics,
         "setTrackUncaughtExceptions",
         "(Z)V",
         {true}},
        {"DispatchInterval",
         [] { GoogleAnalytics::setDispatchInterval(30); },
         HostClasses::kAnalytics,
         "setDispatchInterval",
         "(I)V",
         {30}},
        {"Screen",
         [] { GoogleAnalytics::sendScreen("hub"); },
         HostClasses::kAnalytics,
         "sendScreen",
         "(Ljava/lang/String;)V",
         {"hub"}},
        {"Event",
         [] { GoogleAnalytics::sendEvent("game", "tap", "rabbit", 3); },
         HostClasses::kAnalytics,
         "sendEvent",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {"game", "tap", "rabbit", 3}},
        {"CustomDimension",
         [] { GoogleAnalytics::setCustomDimension(2, "blue"); },
         HostClasses::kAnalytics,
         "setCustomDimension",
         "(ILjava/lang/String;)V",
         {2, "blue"}},
    };
}

// Adds nothing to the gtest base; it only ties the case type to the name, so that both tests below
// run once for each row of the table.
class NativeToHost : public ::testing::TestWithParam<HostCallCase> {};

}  // namespace

TEST_P(NativeToHost, CallsTheHostMethodByPathNameAndSignature) {
    const HostCallCase& c = GetParam();
    AppStage stage(StageSettings{.launch = false});
    platform::RecordingHost& host = shelltest::host();
    // Rows with the activity getter's signature are not added here, since the stage's host is
    // expected to know them already. The other static methods must be registered first, or the
    // lookup would fail and no call would be recorded.
    if (c.signature != shelltest::activityGetter()) host.addStatic(c.classPath, c.method, c.signature);
    // Drops what setup recorded, so the count of one below belongs to the operation alone.
    host.clearCalls();
    c.call();
    // Fatal on purpose, because the next line indexes the first call and an empty list would be
    // read out of bounds.
    ASSERT_EQ(host.calls().size(), 1u);
    const auto& call = host.calls()[0];
    EXPECT_EQ(call.kind, platform::HostMethodKind::Static);
    EXPECT_EQ(call.classPath, c.classPath);
    EXPECT_EQ(call.method, c.method);
    EXPECT_EQ(call.signature, c.signature);
    EXPECT_EQ(call.args, c.args);
}

TEST_P(NativeToHost, IsSkippedSilentlyWhenTheHostLacksTheMethod) {
    const HostCallCase& c = GetParam();
    // Leaving out the activity takes away the getter rows' methods, and the other rows are missing
    // because nothing registers them here. The operation must return normally and leave exactly
    // one host event, marked as not found.
    AppStage stage(StageSettings{.launch = false, .hostHasActivity = false});
    c.call();
    auto events = shelltest::eventsWhere(*stage, "host", "method", c.method);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0]["found"].get<bool>());
}

// The generator replaces gtest's numeric suffixes with the row's name, so a failing row ends in,
// say, "/Share" rather than an index.
INSTANTIATE_TEST_SUITE_P(Operations, NativeToHost, ::testing::ValuesIn(nativeToHostCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostBridge, TheBannerCallsGetAdThenTheInstanceMethodOnTheActivity) {
    AppStage stage(StageSettings{.launch = false});
    shelltest::host().clearCalls();
    demoClass::Show_Banner();
    demoClass::Hide_Banner();
    const auto& calls = shelltest::host().calls();
    // Each banner operation makes two calls, first fetching the ad object and then invoking a
    // method on it. Showing gives calls 0 and 1, hiding gives 2 and 3, which is why `adhide` is
    // looked for at index 3.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "getAd");
    EXPECT_EQ(calls[1].method, "adshow");
    EXPECT_EQ(calls[1].kind, platform::HostMethodKind::Instance);
    EXPECT_EQ(calls[1].signature, "()V");
    EXPECT_EQ(calls[1].instance.classPath, HostClasses::activity());
    EXPECT_EQ(calls[3].method, "adhide");
}

TEST(HostBridge, AnalyticsLogsTheMethodItCannotFind) {
    AppStage stage(StageSettings{.launch = false});
    std::vector<std::string> lines;
    // The sink holds `lines` by reference, so the previous sink must be put back before this test
    // returns, or later logging would write to a destroyed vector.
    auto previous =
        platform::Log::setSink([&](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    // `sendScreen` has not been registered on the host in this test, so the lookup fails and the
    // message is logged.
    GoogleAnalytics::sendScreen("hub");
    platform::Log::setSink(previous);
    bool logged = false;
    // Searches within each line rather than comparing it whole, so other log lines and a prefix on
    // the message do no harm.
    for (const std::string& line : lines)
        logged = logged || line.find("GoogleAnalyticsJni: Failed to find static method of sendScreen") !=
                               std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(HostBridge, EmptyOperationsCallNothing) {
    AppStage stage(StageSettings{.launch = false});
    // Setup may already have produced host events, so the test compares counts before and after
    // instead of expecting none.
    const std::size_t before = stage->eventsOfType("host").size();
    demoClass::LoadTiqPromotion();
    demoClass::Initialize_AdmobBanner();
    demoClass::StartAnimation();
    demoClass::StopAnimation();
    demoClass::ConfigureAdColony();
    EXPECT_FALSE(demoClass::isAdVisible());
    EXPECT_FALSE(demoClass::isValidForAdColonyAd());
    EXPECT_FALSE(demoClass::CheckInternetConnection());
    EXPECT_EQ(stage->eventsOfType("host").size(), before);
}

// One call from the host: the registered native name, the text expected as both title and body of
// the message box, and the flag value that must end up in the store.
struct VideoCallback {
    const char* native;
    const char* message;
    bool stored;
};

class HostToNative : public ::testing::TestWithParam<VideoCallback> {};

TEST_P(HostToNative, ShowsTheMessageAndStoresTheVideoFlag) {
    const VideoCallback c = GetParam();
    AppStage stage;
    stage->frame();
    // Starts from the opposite value, so the flag can only match if the callback really wrote it.
    // For the available case, false is stored first and true is expected.
    platform::SettingsStore::shared().setBoolForKey(SettingsKeys::kAdColonyAvailable, !c.stored);
    ASSERT_TRUE(shelltest::host().callNative(c.native));
    // Gives work that waits for the next frame a chance to run before the message box is looked
    // for.
    stage->frame();
    auto boxes = stage->eventsOfType("message-box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["title"], c.message);
    EXPECT_EQ(boxes[0]["text"], c.message);
    EXPECT_EQ(demoClass::isAdcolonyAdAvailable(), c.stored);
    // The starting value written above goes to the same key, so only the last store event is
    // compared and the number of events is not.
    auto stores = shelltest::eventsWhere(*stage, "store", "key", SettingsKeys::kAdColonyAvailable);
    ASSERT_FALSE(stores.empty());
    EXPECT_EQ(stores.back()["value"], c.stored);
    // Flushed at once: the last event about the store is a flush.
    EXPECT_EQ(stage->events().back().value("type", ""), "flush");
}

INSTANTIATE_TEST_SUITE_P(
    Videos, HostToNative,
    ::testing::Values(VideoCallback{"isAdColonyAdAvailable", "AdColony ad Available", true},
                      VideoCallback{"AdColonyVideoShown", "AdColony Video Compelte", false}));

// This plain test shares a name with the fixture but does not use it; the parameterised tests are
// registered under "Videos/HostToNative", so the two groups do not clash.
TEST(HostToNative, TheShareCallbackOnlyLogs) {
    AppStage stage;
    stage->frame();
    ASSERT_TRUE(shelltest::host().callNative("saveShareCallback"));
    stage->frame();
    EXPECT_TRUE(stage->eventsOfType("message-box").empty());
    EXPECT_TRUE(shelltest::eventsWhere(*stage, "store", "key", SettingsKeys::kAdColonyAvailable).empty());
}

// No frame is run first: the four names must be registered by the time the stage has been
// constructed, since the host may call in before anything is drawn.
TEST(HostToNative, AllFourNativeMethodsAreRegisteredAtLaunch) {
    AppStage stage;
    for (const char* name :
         {"ScaleMyView", "isAdColonyAdAvailable", "AdColonyVideoShown", "saveShareCallback"})
        EXPECT_TRUE(platform::HostBridge::shared().hasNative(name)) << name;
}

// `value` is the zero-based position expected for `code`, or the position of "en" when the code is
// not listed.
struct LanguageCase {
    const char* code;
    int value;
};

class LanguageValue : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageValue, IsThePositionOfTheCodeInTheList) {
    AppStage stage;
    // The override must be accepted even for an unlisted code such as "xx"; the fallback shows
    // only in the value. The position is then checked by two routes, through the platform's
    // current value and through the list with the current code, so the two cannot drift apart.
    ASSERT_TRUE(platform::Language::setOverrideCode(GetParam().code));
    EXPECT_EQ(platform::Language::currentValue(), GetParam().value) << GetParam().code;
    EXPECT_EQ(LanguageList::valueOf(platform::Language::currentCode()), GetParam().value);
}

// "ad" at 0 and "zh" at 54 are the two ends of the 55-entry list, so an entry added or removed in
// between shifts at least one expectation. "EN" gives 13 like "en", so letter case does not
// matter.
INSTANTIATE_TEST_SUITE_P(Codes, LanguageValue,
                         ::testing::Values(LanguageCase{"ad", 0}, LanguageCase{"af", 1},
                                           LanguageCase{"en", 13}, LanguageCase{"fr", 19},
                                           LanguageCase{"ja", 26}, LanguageCase{"ru", 41},
                                           LanguageCase{"zh", 54}, LanguageCase{"px", 39},
                                           LanguageCase{"EN", 13},
                                           // Not in the list: the value of "en".
                                           LanguageCase{"xx", 13}, LanguageCase{"ga", 13}));

TEST(LanguageList, HoldsFiftyFiveDistinctTwoLetterCodes) {
    const auto& codes = LanguageList::codes();
    ASSERT_EQ(codes.size(), 55u);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(std::string(codes[i]).size(), 2u) << i;
        // Compares each code with the ones before it, so every pair is tested once, and by text
        // rather than by pointer.
        for (std::size_t j = 0; j < i; ++j) EXPECT_STRNE(codes[i], codes[j]);
    }
    // Ties the constant to the list's order: inserting a code ahead of "en" without changing the
    // constant fails here.
    EXPECT_STREQ(codes[LanguageList::kEnglishValue], "en");
}
