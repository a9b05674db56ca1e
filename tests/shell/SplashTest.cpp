// The splash: its two pictures, the play tap (only where the touch is lifted counts), the Back key.

#include <gtest/gtest.h>

#include "shell/ShellTestSupport.h"
#include "shell/SplashActivity.h"
#include "toolkit/TiqImage.h"

using shelltest::AppStage;
using shelltest::StageSettings;

namespace {

// The play picture's centre in reference units.
platform::Vec2 playCentre(SplashActivity* splash) {
    // The box is in the 480 x 320 design area, while the stage takes touches in 1024 x 768
    // reference units. A centre at x 240 therefore becomes 512, and one at y 160 becomes 384.
    platform::Rect box = splash->playPicture()->boundingBox();
    return {box.midX() * 1024 / 480, box.midY() * 768 / 320};
}

}  // namespace

TEST(Splash, ShowsTheMakersPictureAndThePlayPictureOnTheReferenceLayout) {
    AppStage stage;
    stage->frame();
    auto* splash = stage->runningLayer<SplashActivity>();
    ASSERT_NE(splash, nullptr);
    // The two factors differ, 0.469 across and 0.417 up, so the picture is scaled unevenly to fill
    // the design area.
    const float u = 480.0f / 1024, v = 320.0f / 768;
    TiqImage* picture = splash->splashPicture();
    EXPECT_EQ(picture->position(), platform::Vec2(240, 160));
    EXPECT_EQ(picture->anchorPoint(), platform::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(picture->scaleX(), u);
    EXPECT_FLOAT_EQ(picture->scaleY(), v);
    TiqImage* play = splash->playPicture();
    EXPECT_FLOAT_EQ(play->positionX(), 538 * u);
    EXPECT_FLOAT_EQ(play->positionY(), 203 * v);
    // An empty box would leave the player nothing to tap.
    EXPECT_GT(play->boundingBox().size.width, 0);
    // The splash picture first, both at z 0.
    ASSERT_EQ(splash->children().size(), 2u);
    EXPECT_EQ(splash->children()[0], picture);
    EXPECT_EQ(picture->zOrder(), 0);
    EXPECT_EQ(play->zOrder(), 0);
}

// The four rows cover each combination of the two ends of a touch; opensTitle equals upOnPlay in
// every row.
struct SplashTouch {
    const char* name;
    bool downOnPlay, upOnPlay;
    bool opensTitle;
};

class SplashTap : public ::testing::TestWithParam<SplashTouch> {};

TEST_P(SplashTap, OnlyTheTouchUpPointCounts) {
    const SplashTouch c = GetParam();
    AppStage stage;
    stage->frame();
    auto* splash = stage->runningLayer<SplashActivity>();
    ASSERT_NE(splash, nullptr);
    const platform::Vec2 play = playCentre(splash);
    // In reference units, well away from the play picture, which is placed at 538, 203.
    const platform::Vec2 elsewhere(150, 600);
    platform::Vec2 down = c.downOnPlay ? play : elsewhere;
    platform::Vec2 up = c.upOnPlay ? play : elsewhere;
    stage->touchDown(down.x, down.y);
    // A move halfway between the two points makes the touch a drag when they differ.
    stage->touchMove((down.x + up.x) / 2, (down.y + up.y) / 2);
    stage->touchUp(up.x, up.y);
    // Leaves time for a scene change to happen, so that a row expecting the splash would notice an
    // unwanted one.
    stage->advance(1.0f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), c.opensTitle ? "mainscreen" : "SplashActivity");
}

INSTANTIATE_TEST_SUITE_P(Touches, SplashTap,
                         ::testing::Values(SplashTouch{"TapOnPlay", true, true, true},
                                           SplashTouch{"TapElsewhere", false, false, false},
                                           SplashTouch{"DownElsewhereUpOnPlay", false, true, true},
                                           SplashTouch{"DownOnPlayUpElsewhere", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against a timer that would leave the splash by itself within half a minute.
TEST(Splash, WaitsForTheTapForAsLongAsItTakes) {
    AppStage stage;
    stage->advance(30.0f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "SplashActivity");
}

TEST(Splash, BackAsksTheHostForItsActivityAndStays) {
    AppStage stage;
    stage->frame();
    // The launch and the splash's creation have already called the host; without clearing, the
    // count below would include those calls.
    shelltest::host().clearCalls();
    stage->pressBack();
    stage->frame();
    ASSERT_EQ(shelltest::host().calls().size(), 1u);
    EXPECT_EQ(shelltest::host().calls()[0].method, "getInstance");
    // The getter takes no arguments and returns the activity object.
    EXPECT_EQ(shelltest::host().calls()[0].signature, shelltest::activityGetter());
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "SplashActivity");
}

// Nothing is registered on the host here, so every lookup of an activity method fails, both while
// the splash is created and on Back.
TEST(Splash, AHostWithoutTheActivityIsSkippedSilently) {
    AppStage stage(StageSettings{.hostHasActivity = false});
    stage->frame();
    stage->pressBack();
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "SplashActivity");
    // The host lists only calls it could carry out, while the stage's event log also shows
    // attempts. That is why getAd counts once below although this list is empty.
    EXPECT_TRUE(shelltest::host().calls().empty());
    // The banner's instance call is not even tried without the activity object.
    EXPECT_EQ(shelltest::hostCallCount(*stage, "adshow"), 0u);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "getAd"), 1u);
}
