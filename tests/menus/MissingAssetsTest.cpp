// Without a single picture or sound the screens still build, run, take touches and change: nothing
// crashes, and every missing file is named once.

#include <gtest/gtest.h>

#include "menus/HelloWorld.h"
#include "menus/MenusTestSupport.h"
#include "menus/MiniGame.h"
#include "menus/SettingButtons.h"
#include "menus/mainscreen.h"
#include "platform/base/Log.h"
#include "shell/SplashActivity.h"
#include "toolkit/TiqNavigation.h"

using shelltest::AppStage;
using shelltest::StageSettings;

TEST(MissingAssets, EveryScreenRunsWithoutItsPictures) {
    std::vector<std::string> warnings;
    auto previous = platform::Log::setSink([&](platform::LogLevel level, const std::string& line) {
        if (level == platform::LogLevel::Warning) warnings.push_back(line);
    });
    {
        AppStage stage(StageSettings{.withAssets = false});
        stage->frame();
        ASSERT_NE(stage->runningLayer<SplashActivity>(), nullptr);
        stage->tap(538, 203);  // on a play picture of no size
        stage->advance(0.5f);
        TiqNavigation::presentView(mainscreen::scene());
        stage->frame();
        ASSERT_EQ(shelltest::lastSceneClass(*stage), "mainscreen");
        stage->tap(100, 620);  // the share icon's place
        stage->tap(960, 550);
        stage->runningLayer<mainscreen>()->fun_playAction(nullptr);
        stage->frame();
        ASSERT_EQ(shelltest::lastSceneClass(*stage), "HelloWorld");
        stage->advance(11.0f);
        stage->drag(800, 300, 200, 300, 0.5f);
        stage->tap(500, 330);
        stage->advance(1.0f);
        SettingButtons* overlay = SettingButtons::create();
        stage->runningLayer<HelloWorld>()->addChild(overlay, SettingButtons::kZOrder, SettingButtons::kTag);
        overlay->fun_SettingAction(nullptr);
        overlay->fun_SoundAction(nullptr);
        overlay->fun_HomeAction(nullptr);
        stage->advance(1.0f);
        EXPECT_EQ(shelltest::lastSceneClass(*stage), "HelloWorld");
        stage->pressBack();
        EXPECT_EQ(shelltest::lastSceneClass(*stage), "mainscreen");
    }
    platform::Log::setSink(previous);
    ASSERT_FALSE(warnings.empty());
    // One warning per missing file, however often it is asked for.
    std::size_t aboutFlowers = 0;
    for (const std::string& line : warnings)
        aboutFlowers += line.find("\"flowers.png\"") != std::string::npos;
    EXPECT_EQ(aboutFlowers, 1u);
}
