// The banner view scale: reading the host's number, the factor, the squeeze of the running scene and
// of every scene after it.

#include <climits>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "menus/mainscreen.h"
#include "shell/AndroidJNI.h"
#include "shell/SettingsKeys.h"
#include "shell/ShellTestSupport.h"
#include "shell/SplashActivity.h"
#include "shell/demoClass.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqNavigation.h"

using shelltest::AppStage;

struct DecimalCase {
    const char* text;
    int value;
};

class ViewScaleNumber : public ::testing::TestWithParam<DecimalCase> {};

// The parser never reports an error: text without a leading number gives 0, and anything after the
// digits is ignored.
TEST_P(ViewScaleNumber, ReadsLeadingDigitsAfterSpaceAndSign) {
    EXPECT_EQ(AndroidJNI::parseDecimal(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Only one sign is taken and digits must follow it directly, so both "+-3" and "- 3" give 0. The
// two 32-bit bounds themselves are read exactly; one step beyond either stays at the bound.
INSTANTIATE_TEST_SUITE_P(
    Texts, ViewScaleNumber,
    ::testing::Values(DecimalCase{"89", 89}, DecimalCase{"  89", 89}, DecimalCase{"\t\n\v\f\r 7", 7},
                      DecimalCase{"+89", 89}, DecimalCase{"-5", -5}, DecimalCase{"12abc", 12},
                      DecimalCase{"89.9", 89}, DecimalCase{"abc", 0}, DecimalCase{"", 0}, DecimalCase{"-", 0},
                      DecimalCase{"+-3", 0}, DecimalCase{"- 3", 0}, DecimalCase{"x12", 0},
                      DecimalCase{"007", 7}, DecimalCase{"2147483647", INT_MAX},
                      DecimalCase{"-2147483648", INT_MIN},
                      // Too large for 32 bits: saturates at the bound instead of wrapping.
                      DecimalCase{"2147483648", INT_MAX}, DecimalCase{"99999999999999999999999", INT_MAX},
                      DecimalCase{"-2147483649", INT_MIN}, DecimalCase{"-99999999999999999999", INT_MIN}));

// n is the number as the host sends it, before one is added.
struct FactorCase {
    int n;
    float factor;  // the worked value
};

class ViewScaleFactor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(ViewScaleFactor, WorkedValuesForABannerAtTheTop) {
    const FactorCase c = GetParam();
    // The function takes the number plus one. For 89 that is 90 / 100 + 0.01 = 0.91. For -5 it is
    // -4 / 100 + 0.01 = -0.03, which with the banner at the top comes out as 0.03.
    float f = demoClass::viewScaleFactor(static_cast<float>(c.n + 1), false);
    EXPECT_NEAR(f, c.factor, 1e-6) << "N = " << c.n;
    EXPECT_GE(f, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Worked, ViewScaleFactor,
                         ::testing::Values(FactorCase{89, 0.91f}, FactorCase{99, 1.01f}, FactorCase{0, 0.02f},
                                           FactorCase{-5, 0.03f}, FactorCase{79, 0.81f}));

// Here the sign is kept: -4 gives -0.03, where the same input with the banner at the top gives
// 0.03.
TEST(ViewScaleFactor, BannerAtTheBottomAddsTheHundredth) {
    EXPECT_NEAR(demoClass::viewScaleFactor(90, true), 0.91f, 1e-6);
    EXPECT_NEAR(demoClass::viewScaleFactor(-4, true), -0.03f, 1e-6);
}

TEST(ViewScaleFactor, RoundsThroughDoubleAsTheHostExpects) {
    // 90 / 100 in single precision is a little under 0.9; 0.01 is added in double and the sum
    // rounded back to single: the float just below 0.91.
    float fraction = 90.0f / 100.0f;
    // Exact equality on purpose: a difference of one float step is what this test is about, and a
    // tolerance would hide it.
    EXPECT_EQ(demoClass::viewScaleFactor(90, true), static_cast<float>(static_cast<double>(fraction) + 0.01));
    EXPECT_LT(demoClass::viewScaleFactor(90, true), 0.91f);
}

namespace {

// The host announces the view scale, as the bridge delivers it (on the next frame).
void announce(platform::testing::Stage& stage, const std::string& n) {
    // A failed assertion leaves only this helper, not the calling test. The frame afterwards is
    // required, because the number takes effect only when the bridge delivers it.
    ASSERT_TRUE(shelltest::host().callNative("ScaleMyView", {n}));
    stage.frame();
}

// Counts since the stage began, including the stores of the launch, so callers compare with an
// earlier count instead of a fixed number.
std::size_t scaleStores(platform::testing::Stage& stage) {
    return shelltest::eventsWhere(stage, "store", "key", SettingsKeys::kScaleRatio).size();
}

}  // namespace

// Follows one announcement from start to end: 89 becomes 90 pixels and a factor of 0.91, stored at
// once, while the scene moves there gradually.
TEST(ViewScale, SqueezesTheRunningSceneTowardsItsBottomEdgeAndStoresTheFactor) {
    AppStage stage;
    stage->frame();
    platform::Scene* scene = stage->runningScene();
    const std::size_t storesBefore = scaleStores(*stage);
    announce(*stage, "89");
    EXPECT_EQ(ScalePixels, 90.0f);
    // With the anchor on the bottom edge that edge stays put and the free strip opens at the top,
    // where the banner is.
    EXPECT_EQ(scene->anchorPoint(), platform::Vec2(0.5f, 0.0f));
    EXPECT_NEAR(platform::SettingsStore::shared().floatForKey(SettingsKeys::kScaleRatio), 0.91f, 1e-6);
    EXPECT_EQ(scaleStores(*stage), storesBefore + 1);
    // Animated over 0.5 s.
    EXPECT_GT(scene->scaleY(), 0.91f);
    stage->advance(0.25f);
    // About halfway from 1 to 0.91; the wide bounds allow for the frame that has already run.
    EXPECT_GT(scene->scaleY(), 0.92f);
    EXPECT_LT(scene->scaleY(), 0.99f);
    // Together with the first advance this makes 0.55 s, just past the end of the animation.
    stage->advance(0.3f);
    EXPECT_NEAR(scene->scaleY(), 0.91f, 1e-6);
    // Only the height is squeezed.
    EXPECT_EQ(scene->scaleX(), 1.0f);
}

// A repeat is ignored only once the scene has reached the factor, so the wait of 0.6 s must
// outlast the 0.5 s animation. Stores, flushes and running actions are all checked, as each would
// show a restart.
TEST(ViewScale, TheSameNumberAgainAfterTheSqueezeDoesNothing) {
    AppStage stage;
    stage->frame();
    announce(*stage, "89");
    stage->advance(0.6f);
    const std::size_t stores = scaleStores(*stage);
    const std::size_t flushes = stage->eventsOfType("flush").size();
    announce(*stage, "89");
    EXPECT_EQ(scaleStores(*stage), stores);
    EXPECT_EQ(stage->eventsOfType("flush").size(), flushes);
    EXPECT_EQ(stage->runningScene()->numberOfRunningActions(), 0u);
}

// The counterpart of the test above: 0.2 s in, the scene has not reached 0.51, so the same number
// is stored again and the animation restarts.
TEST(ViewScale, TheSameNumberWhileTheSqueezeRunsStartsItAgain) {
    AppStage stage;
    stage->frame();
    announce(*stage, "49");
    stage->advance(0.2f);
    const std::size_t stores = scaleStores(*stage);
    announce(*stage, "49");
    EXPECT_EQ(scaleStores(*stage), stores + 1);
    // The restarted animation takes its full time again, so what was left of the first one would
    // not be enough.
    stage->advance(0.6f);
    EXPECT_NEAR(stage->runningScene()->scaleY(), 0.51f, 1e-6);
}

TEST(ViewScale, WithTheBannerAtTheBottomShrinksTowardsTheTopButTheNextSceneIsPinnedAtTheBottom) {
    AppStage stage;
    stage->frame();
    // The launch leaves this false, so it has to be set after the launch and before the
    // announcement that reads it.
    platform::SettingsStore::shared().setBoolForKey(SettingsKeys::kAdGravityBottom, true);
    announce(*stage, "79");
    // The top edge is held this time, opening the strip at the bottom.
    EXPECT_EQ(stage->runningScene()->anchorPoint(), platform::Vec2(0.5f, 1.0f));
    stage->advance(0.6f);
    EXPECT_NEAR(stage->runningScene()->scaleY(), 0.81f, 1e-6);

    // The new scene takes the stored factor at once: one frame later it is already at 0.81, with
    // no animation to wait for.
    TiqNavigation::presentView(mainscreen::scene());
    stage->frame();
    platform::Scene* title = stage->runningScene();
    ASSERT_NE(stage->runningLayer<mainscreen>(), nullptr);
    EXPECT_EQ(title->anchorPoint(), platform::Vec2(0.5f, 0.0f));
    EXPECT_NEAR(title->scaleY(), 0.81f, 1e-6);
}

TEST(ViewScale, ANumberTooLargeFor32BitsDoesNotOverflow) {
    AppStage stage;
    stage->frame();
    announce(*stage, "99999999999");
    // The text saturates at 2147483647 and one is added outside 32-bit integer arithmetic, giving
    // 2 to the power 31, which a float holds exactly.
    EXPECT_EQ(ScalePixels, 2147483648.0f);
    announce(*stage, "-99999999999");
    // The lower bound plus one. A float cannot hold this value exactly, but the literal rounds in
    // the same way, so the two compare equal.
    EXPECT_EQ(ScalePixels, -2147483647.0f);
    // The factor is never negative with the banner at the top.
    EXPECT_GT(platform::SettingsStore::shared().floatForKey(SettingsKeys::kScaleRatio), 0.0f);
}

// Both numbers are texts, as the host sends them; the huge one may itself be beyond 32 bits.
struct RestoreCase {
    const char* huge;
    const char* sane;
    float factor;  // the sane number's
};

class ViewScaleRestore : public ::testing::TestWithParam<RestoreCase> {};

// From twenty million times down to a fiftieth: the squeeze must end on the sane factor itself, not
// on what is left of the huge one after float cancellation (0).
TEST_P(ViewScaleRestore, ASaneNumberAfterAHugeOneEndsOnItsOwnFactor) {
    // A float near 21 million has steps of 2, so adding the difference to the start value loses a
    // target such as 0.02 completely. The last frame therefore has to set the target itself.
    const RestoreCase c = GetParam();
    AppStage stage;
    stage->frame();
    announce(*stage, c.huge);
    stage->advance(0.6f);
    platform::Scene* scene = stage->runningScene();
    // Holds for every row: the smallest huge number, 100000, gives 1000.02.
    EXPECT_GT(scene->scaleY(), 999.0f);
    announce(*stage, c.sane);
    stage->advance(0.25f);
    EXPECT_GT(scene->scaleY(), c.factor) << "still on its way down";
    stage->advance(0.3f);
    EXPECT_NEAR(scene->scaleY(), c.factor, 1e-6);
    EXPECT_EQ(scene->scaleX(), 1.0f);
    // No action may remain that could move the scene off the factor later.
    EXPECT_EQ(scene->numberOfRunningActions(), 0u);
    EXPECT_NEAR(platform::SettingsStore::shared().floatForKey(SettingsKeys::kScaleRatio), c.factor, 1e-6);
}

// The rows pair the saturated bound, a text beyond it and a merely large number with targets from
// 0.02 to 0.91.
INSTANTIATE_TEST_SUITE_P(Numbers, ViewScaleRestore,
                         ::testing::Values(RestoreCase{"2147483647", "0", 0.02f}, RestoreCase{"2147483647", "89", 0.91f},
                                           RestoreCase{"99999999999", "79", 0.81f},
                                           RestoreCase{"100000", "0", 0.02f}));

// The text parses as 0, which still counts as an announcement: one pixel, and a factor of 0.01 +
// 0.01.
TEST(ViewScale, ANonNumberIsZero) {
    AppStage stage;
    stage->frame();
    announce(*stage, "banner");
    EXPECT_EQ(ScalePixels, 1.0f);
    EXPECT_NEAR(platform::SettingsStore::shared().floatForKey(SettingsKeys::kScaleRatio), 0.02f, 1e-6);
}

TEST(ViewScale, ReachesEverySceneShownAfterIt) {
    AppStage stage;
    stage->frame();
    announce(*stage, "79");
    stage->advance(0.6f);
    // The assertion returns from the lambda only, so the walk through the scenes goes on after a
    // mismatch.
    auto expectSqueezed = [&](const char* layerClass) {
        ASSERT_EQ(shelltest::lastSceneClass(*stage), layerClass);
        EXPECT_NEAR(stage->runningScene()->scaleY(), 0.81f, 1e-6) << layerClass;
        EXPECT_EQ(stage->runningScene()->anchorPoint(), platform::Vec2(0.5f, 0.0f)) << layerClass;
    };
    // Splash -> title (a tap where the squeezed play picture shows) -> hub -> title (Back).
    auto* splash = stage->runningLayer<SplashActivity>();
    ASSERT_NE(splash, nullptr);
    platform::Rect play = splash->playPicture()->boundingBox();
    // The bounding box ignores the squeeze of the scene. World space includes it: a point at
    // height 100 shows at 81, and a tap at the unsqueezed place could miss the picture.
    platform::Vec2 onScreen = splash->convertToWorldSpace(platform::Vec2(play.midX(), play.midY()));
    stage->tap(onScreen.x * 1024 / 480, onScreen.y * 768 / 320);
    expectSqueezed("mainscreen");
    // Calls the title's play handler directly, so this step does not depend on where its button
    // shows.
    stage->runningLayer<mainscreen>()->fun_playAction(nullptr);
    stage->frame();
    expectSqueezed("HelloWorld");
    stage->pressBack();
    expectSqueezed("mainscreen");
}

TEST(ViewScale, AnAnnouncementBeforeTheFirstFrameSqueezesTheSceneAboutToRun) {
    AppStage stage;
    // The host answers the splash's banner request at once, before the splash has run a frame.
    demoClass::Show_Banner();
    // Called directly and not through announce, which would run a frame and lose the situation
    // under test.
    AndroidJNI::ScaleMyView("89");
    EXPECT_NEAR(platform::SettingsStore::shared().floatForKey(SettingsKeys::kScaleRatio), 0.91f, 1e-6);
    stage->advance(0.6f);
    // The squeeze must have reached the splash itself once it runs, not just the stored setting.
    ASSERT_NE(stage->runningLayer<SplashActivity>(), nullptr);
    EXPECT_NEAR(stage->runningScene()->scaleY(), 0.91f, 1e-6);
}
