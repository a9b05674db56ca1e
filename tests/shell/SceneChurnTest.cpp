// Scenes come and go through every built screen in every way the director takes them, and leave
// no object behind.

#include <gtest/gtest.h>

#include "platform/base/Ref.h"
#include "shell/ShellTestSupport.h"
#include "support/SceneChurn.h"

using shelltest::AppStage;

namespace {

// Splash, title, hub and the eleven games.
constexpr std::size_t kScreens = 3 + kGameCount;

TEST(SceneChurn, EveryScreenInEveryWayReturnsTheLiveObjectCountToItsBaseline) {
    ASSERT_TRUE(shelltest::assetPackPresent());
    AppStage stage;
    churn::Churn churn(*stage, churn::everyScreen());
    ASSERT_EQ(churn.screens().size(), kScreens) << "a screen has no factory";
    // A first round fills what lives for the whole process (caches, first-visit state).
    const std::size_t round = churn::kWays * kScreens;
    for (std::size_t n = 0; n < round; ++n) churn.change(n);
    churn.settle();
    const auto baseline = platform::Ref::liveObjectCount();
    // Several rounds, each way meeting every screen and every transition kind coming up.
    const std::size_t changes = 7 * round;
    for (std::size_t n = round; n < round + changes; ++n) churn.change(n);
    churn.settle();
    EXPECT_EQ(platform::Ref::liveObjectCount(), baseline) << "after " << changes << " scene changes";
    for (const churn::Screen& screen : churn.screens())
        EXPECT_FALSE(shelltest::eventsWhere(*stage, "scene", "class", screen.layerClass).empty())
            << screen.layerClass << " never ran";
}

} // namespace
