// A loop a game starts is stopped whichever way its scene is left.

#include <functional>

#include <gtest/gtest.h>

#include "menus/PieceHostGame.h"
#include "menus/SettingButtons.h"
#include "toolkit/TiqNavigation.h"

using shelltest::AppStage;

namespace {

// Written by the build function while the scene is being made, and read by the test once it runs.
std::uint32_t loopId = 0;

}  // namespace

TEST(SceneLoopingEffects, ALoopStopsWhicheverWayTheSceneIsLeft) {
    struct Way {
        const char* name;
        std::function<void(platform::testing::Stage&, PieceHostGame&)> leave;
    } ways[] = {
        {"Back", [](platform::testing::Stage& s, PieceHostGame&) { s.pressBack(); }},
        {"the menu shortcut", [](platform::testing::Stage& s, PieceHostGame&) { s.tap(60, 660); }},
        {"a board button replacing the scene",
         [](platform::testing::Stage&, PieceHostGame&) { TiqNavigation::presentView(PieceHostGame::scene()); }},
        {"a fade to the hub",
         [](platform::testing::Stage&, PieceHostGame& g) { g.presentHub(); }},
    };
    for (const Way& way : ways) {
        AppStage stage;
        // showHost() clears the build function afterwards. The way that presents another
        // PieceHostGame therefore starts no second loop, and loopId keeps naming the one under
        // test.
        PieceHostGame* game =
            menustest::showHost(*stage, [](PieceHostGame& g) { loopId = g.playLoopingEffect("basket movements.ogg"); });
        ASSERT_NE(loopId, 0u);
        stage->frame();
        ASSERT_TRUE(shelltest::audio().isEffectPlaying(loopId));
        EXPECT_TRUE(shelltest::audio().voices().at(loopId).loop);
        way.leave(*stage, *game);
        // Longer than the 1.5 s fade of the menu shortcut, so the old scene is gone by the time
        // the loop is checked.
        stage->advance(2.5f);
        EXPECT_FALSE(shelltest::audio().isEffectPlaying(loopId)) << way.name;
    }
}
