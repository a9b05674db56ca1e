// Going to the background and coming back: the director pauses, sound is muted, and only sound that
// was on comes back, at the app's own levels.

#include <gtest/gtest.h>

#include "menus/mainscreen.h"
#include "shell/ShellTestSupport.h"
#include "toolkit/TiqSound.h"

using shelltest::AppStage;

struct LifecycleCase {
    const char* name;
    int sound;
    float effectsAfter, musicAfter;
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, MutesInTheBackgroundAndRestoresOnlySoundThatWasOn) {
    const LifecycleCase c = GetParam();
    AppStage stage;
    stage->frame();
    status_sound = c.sound;
    // Volumes other than the app's own levels, to see they are not what comes back.
    TiqSound::applyEffectsVolume(c.sound ? 0.6f : 0);
    TiqSound::applyMusicVolume(c.sound ? 0.7f : 0);

    AppDelegate delegate;
    delegate.applicationDidEnterBackground();
    EXPECT_TRUE(platform::Director::shared().isPaused());
    EXPECT_EQ(shelltest::audio().effectsVolume(), 0);
    EXPECT_EQ(shelltest::audio().musicVolume(), 0);

    delegate.applicationWillEnterForeground();
    EXPECT_FALSE(platform::Director::shared().isPaused());
    EXPECT_FLOAT_EQ(shelltest::audio().effectsVolume(), c.effectsAfter);
    EXPECT_FLOAT_EQ(shelltest::audio().musicVolume(), c.musicAfter);
    EXPECT_EQ(status_sound, c.sound);
}

INSTANTIATE_TEST_SUITE_P(SoundStates, Lifecycle,
                         ::testing::Values(LifecycleCase{"SoundOn", 1, 1.0f, 0.2f},
                                           LifecycleCase{"SoundOff", 0, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, TimersAndActionsWaitWhileTheAppIsAway) {
    AppStage stage;
    stage->run(mainscreen::scene());
    auto* title = stage->runningLayer<mainscreen>();
    ASSERT_NE(title, nullptr);
    AppDelegate delegate;

    // The start voice is due 0.3 s after creation; away for 2 s in three trips, it must not play.
    for (int trip = 0; trip < 3; ++trip) {
        delegate.applicationDidEnterBackground();
        stage->advance(0.7f);
        delegate.applicationWillEnterForeground();
    }
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_Title.ogg"), 0u);
    stage->advance(0.35f);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_Title.ogg"), 1u);
    EXPECT_EQ(stage->runningLayer<mainscreen>(), title);
}
