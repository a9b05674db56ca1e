// The game hub: the opening scroll and its touch lock, drags and their bounds, taps on the stations
// in their test order, the 0.2 s delay, the sound button, the Back key and the idle timers.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/animal_race/AnimalRaceLevel.h"
#include "games/fish_pick/FishPickLevel.h"
#include "games/duck_shooting/DuckLevel.h"
#include "games/lion/LionLevel.h"
#include "games/mouse/MouseLevel.h"
#include "games/rabbit/RabbitLevel.h"
#include "menus/GameRegistry.h"
#include "menus/HelloWorld.h"
#include "menus/MenusTestSupport.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqNavigation.h"
#include "support/StageScale.h"

using shelltest::AppStage;

namespace {

using stage_scale::kU;
using stage_scale::kV;

// A hub on a later visit (no opening scroll, taps at once), unless `firstVisit`.
HelloWorld* showHub(platform::testing::Stage& stage, bool firstVisit = false) {
    // This must be set before the hub runs, because the running hub reads it to choose between the
    // opening scroll and an immediate start. The returned layer belongs to the stage's scene and
    // is null if another layer is running, which is why callers check it.
    game_load = firstVisit ? 0 : 1;
    stage.run(HelloWorld::scene());
    return stage.runningLayer<HelloWorld>();
}

// Where a station's touch area is on screen, in reference units.
platform::Vec2 stationOnScreen(HelloWorld* hub, GameId game) {
    // The result depends on where the landscape is scrolled at this moment. After a scroll or a
    // drag it has to be asked for again.
    return menustest::centreOf(hub->touchArea(game));
}

// Replaces a game's factory with a light scene, so a test can see that a station opened without
// building the real game.
void useStandIn(GameId game) { GameRegistry::setFactory(game, menustest::StandInGame::scene); }

}  // namespace

TEST(GameHub, OnTheFirstVisitScrollsInFromTheRightEndAndIgnoresTapsFor10Seconds) {
    AppStage stage;
    useStandIn(GameId::RabbitGame);
    HelloWorld* hub = showHub(*stage, true);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(game_load, 1);
    // The right end of the landscape, 4024 units wide, lines up with the right edge of the
    // 480-point screen. The scroll then brings x up to 0.
    EXPECT_FLOAT_EQ(hub->worldLayer()->positionX(), 480 - 4024 * kU);
    stage->advance(5.0f);
    EXPECT_GT(hub->worldLayer()->positionX(), 480 - 4024 * kU);
    EXPECT_LT(hub->worldLayer()->positionX(), 0);
    // Taps wait: neither a station nor a drag does anything.
    platform::Vec2 rabbit = stationOnScreen(hub, GameId::RabbitGame);
    stage->tap(rabbit.x, rabbit.y);
    stage->advance(0.5f);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_play button.mp3"), 0u);
    // Together with the 5.0 and 0.5 seconds before, this makes 10.1 seconds, just past the end of
    // the scroll and its touch lock.
    stage->advance(4.6f);
    EXPECT_EQ(hub->worldLayer()->position(), platform::Vec2(0, 0));
    // The landscape has moved since the first lookup, so the old screen position no longer lies on
    // the rabbit.
    rabbit = stationOnScreen(hub, GameId::RabbitGame);
    stage->tap(rabbit.x, rabbit.y);
    stage->advance(0.3f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "StandInGame");
}

TEST(GameHub, OnLaterVisitsStartsAtTheLeftEndAndTakesTapsAtOnce) {
    AppStage stage;
    useStandIn(GameId::RabbitGame);
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->worldLayer()->position(), platform::Vec2(0, 0));
    const platform::Vec2 rabbit = stationOnScreen(hub, GameId::RabbitGame);
    stage->tap(rabbit.x, rabbit.y);
    stage->advance(0.3f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "StandInGame");
}

TEST(GameHub, AHubReplacedBeforeItRanLeavesTheOpeningScrollToTheNext) {
    AppStage stage;
    game_load = 0;
    // Two hubs asked for in one frame (two quick play taps): only the one shown counts as the visit.
    TiqNavigation::presentView(HelloWorld::scene());
    // The second request replaces the first before a frame has run. If creating a hub already
    // counted as the visit, this second hub would start at the left end and the opening scroll
    // would never be seen.
    TiqNavigation::presentView(HelloWorld::scene());
    EXPECT_EQ(game_load, 0);
    stage->frame();
    auto* hub = stage->runningLayer<HelloWorld>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(game_load, 1);
    // One frame into the scroll the landscape is still far to the left, which shows that the
    // surviving hub did start it.
    EXPECT_LT(hub->worldLayer()->positionX(), -1000 * kU);
}

// How far a finger travels between touch and release, in screen points, and whether that still
// opens the station.
struct TapCase {
    const char* name;
    float dxPoints, dyPoints;
    bool opens;
};

class GameHubTap : public ::testing::TestWithParam<TapCase> {};

// Only the distance across decides. A finger may move 40 points up or down and still tap, because
// the landscape scrolls sideways only. The click sound must go with the opening, so a refused tap
// is silent too.
TEST_P(GameHubTap, LessThan10PointsAcrossIsATap) {
    const TapCase c = GetParam();
    AppStage stage;
    useStandIn(GameId::RabbitGame);
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    const platform::Vec2 start = stationOnScreen(hub, GameId::RabbitGame);
    // The travel is given in points but the stage takes reference units: 9 points across become
    // 19.2 units, 10 points about 21.3, and 30 points up become 72.
    const platform::Vec2 end(start.x + c.dxPoints * 1024 / 480, start.y + c.dyPoints * 768 / 320);
    stage->touchDown(start.x, start.y);
    stage->touchMove((start.x + end.x) / 2, (start.y + end.y) / 2);
    stage->touchUp(end.x, end.y);
    stage->advance(0.3f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), c.opens ? "StandInGame" : "HelloWorld");
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_play button.mp3"), c.opens ? 1u : 0u);
}

// The limit is strict and the same in both directions: 9 points either way is a tap, 10 is not.
INSTANTIATE_TEST_SUITE_P(
    Travels, GameHubTap,
    ::testing::Values(TapCase{"Still", 0, 0, true}, TapCase{"NineAcross", 9, 0, true},
                      TapCase{"NineBack", -9, 0, true}, TapCase{"TenAcross", 10, 0, false},
                      TapCase{"TenBack", -10, 0, false}, TapCase{"FarAcross", -60, 0, false},
                      TapCase{"ThirtyUp", 5, 30, true}, TapCase{"FortyDown", -3, -40, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameHub, ADragMovesTheLandscapeButNotPastItsLeftEnd) {
    AppStage stage;
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    // The landscape already stands at its left end, so a drag to the right has nothing to uncover
    // and x stays at exactly 0.
    stage->drag(500, 300, 900, 300, 0.5f);
    EXPECT_EQ(hub->worldLayer()->positionX(), 0);
    stage->drag(800, 300, 300, 300, 0.5f);
    EXPECT_NEAR(hub->worldLayer()->positionX(), -500 * kU, 0.01);
    // Back to the right, far past the end: it stops at the last place that was still inside.
    stage->drag(300, 300, 1000, 300, 0.5f);
    // From -500 units, a drag of 700 would overshoot the end by 200. A step that would cross the
    // end is refused rather than cut short, so the landscape may stop a little before 0; the 30
    // units allow for that one step.
    EXPECT_LE(hub->worldLayer()->positionX(), 0);
    EXPECT_GT(hub->worldLayer()->positionX(), -30 * kU);
}

TEST(GameHub, ADragStopsAtTheLastPlaceInsideItsRightEnd) {
    AppStage stage;
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    // Five drags of 900 units make 4500, more than the whole 4024-unit landscape, so the right end
    // is reached for certain.
    for (int i = 0; i < 5; ++i) stage->drag(1000, 300, 100, 300, 0.5f);
    const float x = hub->worldLayer()->positionX();
    // dragLimit() is the lowest x and is itself not reached, since the step that would cross it is
    // refused. The 40 units again allow for one step.
    EXPECT_GT(x, hub->dragLimit());
    EXPECT_LT(x, hub->dragLimit() + 40 * kU);
}

TEST(GameHub, ADragThatStartsOnAStationOpensNothing) {
    AppStage stage;
    useStandIn(GameId::RabbitGame);
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    const platform::Vec2 rabbit = stationOnScreen(hub, GameId::RabbitGame);
    // 200 units are about 94 points, far above the 10-point limit, so the touch counts as a drag
    // although it began on the station.
    stage->drag(rabbit.x, rabbit.y, rabbit.x - 200, rabbit.y, 0.3f);
    stage->advance(0.5f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "HelloWorld");
}

TEST(GameHub, EveryStationOpensItsGameInTheTableOrder) {
    for (int i = 0; i < kGameCount; ++i) {
        const auto game = static_cast<GameId>(i);
        // A new stage for each game, because a successful tap leaves the hub.
        AppStage stage;
        useStandIn(game);
        HelloWorld* hub = showHub(*stage);
        ASSERT_NE(hub, nullptr);
        TiqImage* area = hub->touchArea(game);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->zOrder(), 50);
        // The areas are hidden red images that serve only as touch boxes. Their bounding boxes are
        // used although they are never drawn.
        EXPECT_FALSE(area->isVisible());
        EXPECT_EQ(area->color(), platform::Color3B(255, 0, 0));
        // Its centre belongs to it unless an area earlier in the order covers it too.
        platform::Rect box = area->boundingBox();
        // stationAt takes a point in the landscape's own space, the same space as the bounding
        // box. A tap takes screen units instead, which is why the tap below goes through
        // stationOnScreen.
        std::optional<GameId> found = hub->stationAt({box.midX(), box.midY()});
        ASSERT_TRUE(found.has_value());
        EXPECT_LE(static_cast<int>(*found), i);
        // Bring it on screen and tap it.
        hub->worldLayer()->setPositionX(std::clamp(240 - box.midX(), hub->dragLimit() + 1, 0.0f));
        const platform::Vec2 onScreen = stationOnScreen(hub, game);
        if (onScreen.x < 0 || onScreen.x > 1024 || *found != game) continue;
        stage->tap(onScreen.x, onScreen.y);
        stage->advance(0.3f);
        EXPECT_EQ(shelltest::lastSceneClass(*stage), "StandInGame") << GameRegistry::layerClassName(game);
    }
}

TEST(GameHub, OverlappingAreasGoToTheEarlierStation) {
    AppStage stage;
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    // Every pair of areas that overlap: a point in both goes to the one tested first.
    int overlaps = 0;
    // With j starting after i, each pair is looked at once and i is the station tested first.
    for (int i = 0; i < kGameCount; ++i)
        for (int j = i + 1; j < kGameCount; ++j) {
            platform::Rect a = hub->touchArea(static_cast<GameId>(i))->boundingBox();
            platform::Rect b = hub->touchArea(static_cast<GameId>(j))->boundingBox();
            if (!a.intersectsRect(b)) continue;
            ++overlaps;
            // The middle of the shared rectangle. For x ranges 0 to 10 and 6 to 20 the shared part
            // is 6 to 10, so the point is at 8.
            platform::Vec2 inBoth((std::max(a.minX(), b.minX()) + std::min(a.maxX(), b.maxX())) / 2,
                                  (std::max(a.minY(), b.minY()) + std::min(a.maxY(), b.maxY())) / 2);
            std::optional<GameId> found = hub->stationAt(inBoth);
            ASSERT_TRUE(found.has_value());
            // Not an equality, because a third area earlier than i may cover the same point and
            // win.
            EXPECT_LE(static_cast<int>(*found), i);
        }
    // Outside every area: nothing.
    EXPECT_FALSE(hub->stationAt({-100, -100}).has_value());
    (void)overlaps;
}

TEST(GameHub, AStationOpensItsGameOnlyAfterTheClickAndThe02SecondWait) {
    AppStage stage;
    useStandIn(GameId::RabbitGame);
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    // The host may already have been told to hide before the tap, so the check counts from here.
    const std::size_t hides = shelltest::hostCallCount(*stage, "hideMore");
    const platform::Vec2 rabbit = stationOnScreen(hub, GameId::RabbitGame);
    stage->tap(rabbit.x, rabbit.y);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_play button.mp3"), 1u);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "hideMore"), hides + 1);
    // 0.15 seconds is still inside the wait; another 0.1 makes 0.25 and passes it. The sound and
    // the host call, by contrast, came with the tap itself.
    stage->advance(0.15f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "HelloWorld");
    stage->advance(0.1f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "StandInGame");
}

TEST(GameHub, RapidTapsDuringTheWaitOpenOneGameAndTheFirstPresentedWins) {
    AppStage stage;
    int built = 0;
    // This counts the rabbit scenes made. Three taps must give one, because tapping the same
    // station again does not add another timer.
    GameRegistry::setFactory(GameId::RabbitGame, [&built] {
        ++built;
        return menustest::StandInGame::scene();
    });
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    const platform::Vec2 rabbit = stationOnScreen(hub, GameId::RabbitGame);
    const platform::Vec2 duck = stationOnScreen(hub, GameId::DuckShooting);
    useStandIn(GameId::DuckShooting);
    for (int i = 0; i < 3; ++i) stage->tap(rabbit.x, rabbit.y);  // the same station again: one timer
    stage->tap(duck.x, duck.y);
    stage->advance(1.0f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "StandInGame");
    // The duck's tap was waiting as well. One scene event shows that two pending stations do not
    // lead to two games being presented one after the other.
    EXPECT_EQ(shelltest::eventsWhere(*stage, "scene", "class", "StandInGame").size(), 1u);
}

TEST(GameHub, AStationWhoseGameIsNotBuiltPlaysItsSoundAndStays) {
    AppStage stage;
    // With no factory no scene can be made. The hub has to cope with that after the wait and stay
    // the running layer, the same object as before.
    GameRegistry::setFactory(GameId::RabbitGame, nullptr);
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    const platform::Vec2 rabbit = stationOnScreen(hub, GameId::RabbitGame);
    stage->tap(rabbit.x, rabbit.y);
    stage->advance(1.0f);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_play button.mp3"), 1u);
    EXPECT_EQ(stage->runningLayer<HelloWorld>(), hub);
}

TEST(GameHub, CreationAsksTheHostAndResetsTheLevels) {
    AppStage stage;
    // The level counters are globals that outlive a scene. Setting them to 4 first makes the reset
    // to 1 visible; without it, counters already at 1 would pass unnoticed.
    LION_LEVEL_NO = RABBIT_LEVEL_NO = MOUSE_LEVEL_NO = DUCK_LEVEL_NO = Level = Fish_Level = 4;
    const std::size_t more = shelltest::hostCallCount(*stage, "showMore");
    ASSERT_NE(showHub(*stage), nullptr);
    for (int level : {LION_LEVEL_NO, RABBIT_LEVEL_NO, MOUSE_LEVEL_NO, DUCK_LEVEL_NO, Level, Fish_Level})
        EXPECT_EQ(level, 1);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "mainScreenFalse"), 1u);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "showInterstitialAd"), 1u);
    EXPECT_EQ(shelltest::hostCallCount(*stage, "showMore"), more + 1);
    // The title sound comes a moment after creation, so time has to pass before it can be counted.
    stage->advance(0.35f);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_Title.mp3"), 1u);
}

TEST(GameHub, TurningSoundOnClicksAndTurningItOffIsSilent) {
    AppStage stage;
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    stage->frame();
    EXPECT_EQ(menustest::normalPictureOf(hub->soundPicture()), "sound_on.png");
    const platform::Vec2 button = menustest::centreOf(hub->soundPicture());
    stage->tap(button.x, button.y);
    EXPECT_EQ(status_sound, 0);
    EXPECT_EQ(shelltest::audio().effectsVolume(), 0.0f);
    EXPECT_EQ(shelltest::audio().musicVolume(), 0.0f);
    // The volumes are already 0, and the click is not even requested. When sound comes back on,
    // the click plays once and the music returns to 0.2, not to full volume.
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_other button.mp3"), 0u);
    EXPECT_EQ(menustest::normalPictureOf(hub->soundPicture()), "sound_off.png");
    stage->advance(0.7f);
    stage->tap(button.x, button.y);
    EXPECT_EQ(status_sound, 1);
    EXPECT_FLOAT_EQ(shelltest::audio().effectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(shelltest::audio().musicVolume(), 0.2f);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_other button.mp3"), 1u);
    EXPECT_EQ(menustest::normalPictureOf(hub->soundPicture()), "sound_on.png");
}

TEST(GameHub, TheSoundButtonWorksDuringTheOpeningScroll) {
    AppStage stage;
    HelloWorld* hub = showHub(*stage, true);
    ASSERT_NE(hub, nullptr);
    const platform::Vec2 button = menustest::centreOf(hub->soundPicture());
    // The touch lock of the opening scroll covers the stations and drags but not this button, so
    // the first tap already switches the sound off.
    stage->tap(button.x, button.y);
    EXPECT_EQ(status_sound, 0);
}

TEST(GameHub, BackStopsTheEffectsAndOpensTheTitleScreen) {
    AppStage stage;
    ASSERT_NE(showHub(*stage), nullptr);
    // No time is advanced after the key press: unlike a station, Back has no 0.2-second wait.
    stage->pressBack();
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "mainscreen");
    EXPECT_FALSE(stage->eventsOfType("effects-stop-all").empty());
}

TEST(GameHub, BackDuringTheOpeningScrollLeavesAtOnce) {
    AppStage stage;
    ASSERT_NE(showHub(*stage, true), nullptr);
    stage->advance(2.0f);
    stage->pressBack();
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "mainscreen");
    // This runs past the moment when the 10-second scroll would have ended, so something left over
    // from the replaced hub would show up as a change of scene.
    stage->advance(10.0f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "mainscreen");
}

// What the hub must show after one call of frog_jump. Positions are in reference units and are
// scaled by kU and kV in the check.
struct FrogStep {
    int step;
    bool leaping;  // which frog shows
    float x, y;
    bool facingBack;
};

TEST(GameHub, TheFrogHopsOutAndBackInElevenSteps) {
    AppStage stage;
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    // The frog's own timer is stopped so that only the direct calls below advance the step, and no
    // call has to be matched to a moment in time.
    hub->unschedule(platform::timerSelector(&HelloWorld::frog_jump));
    // The frog goes out in steps 1 to 5, turns on the spot at 3770 in step 6, comes back in 7 to
    // 10 and turns again at 3290 in step 11. The twelfth row proves that the count wraps to 1.
    const FrogStep steps[] = {
        {1, false, 3290, 60, false}, {2, true, 3350, 120, false},  {3, false, 3520, 60, false},
        {4, true, 3605, 120, false}, {5, false, 3770, 60, false},  {6, false, 3770, 60, true},
        {7, true, 3605, 120, true},  {8, false, 3520, 60, true},   {9, true, 3350, 120, true},
        {10, false, 3290, 60, true}, {11, false, 3290, 60, false}, {1, false, 3290, 60, false},
    };
    for (const FrogStep& expected : steps) {
        hub->frog_jump(0);
        // A step that is off by one would make the later rows meaningless, so the test ends here
        // in that case.
        ASSERT_EQ(hub->frogStep(), expected.step);
        TiqImage* shown = expected.leaping ? hub->leapingFrog() : hub->restingFrog();
        // The frog is two images that take turns. Exactly one may be visible, or the frog would
        // show twice or vanish.
        TiqImage* hidden = expected.leaping ? hub->restingFrog() : hub->leapingFrog();
        EXPECT_TRUE(shown->isVisible()) << expected.step;
        EXPECT_FALSE(hidden->isVisible()) << expected.step;
        EXPECT_NEAR(shown->positionX(), expected.x * kU, 0.01) << expected.step;
        EXPECT_NEAR(shown->positionY(), expected.y * kV, 0.01) << expected.step;
        EXPECT_EQ(shown->isFlipX(), expected.facingBack) << expected.step;
    }
}

TEST(GameHub, TheLionChangesItsPictureEveryHalfSecondInSixteenSteps) {
    AppStage stage;
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    // Step 1 was shown at creation.
    const char* expected[] = {"Home_lion_2.png", "Home_lion_3.png", "Home_lion_3.png", "Home_lion_3.png",
                              "Home_lion_3.png", "Home_lion_4.png", "Home_lion_1.png", "Home_lion_1.png",
                              "Home_lion_2.png", "Home_lion_3.png", "Home_lion_3.png", "Home_lion_3.png",
                              "Home_lion_3.png", "Home_lion_4.png", "Home_lion_1.png", "Home_lion_1.png"};
    EXPECT_EQ(hub->lionStep(), 1);
    for (int i = 0; i < 16; ++i) {
        stage->advance(0.5f);
        // The step wraps from 16 to 1: i = 0 expects 2, i = 14 expects 16 and i = 15 expects 1.
        // The picture list therefore begins with that of step 2 and ends with that of step 1.
        EXPECT_EQ(hub->lionStep(), (i + 1) % 16 + 1);
        EXPECT_EQ(menustest::pictureOf(hub->lion()), expected[i]) << "step " << hub->lionStep();
    }
}

TEST(GameHub, TheLionJumpsThroughTheRingAndBackEvery8Point1Seconds) {
    AppStage stage;
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    stage->advance(3.0f);  // 1 s run-up, then 2 s over the ring
    EXPECT_NEAR(hub->lion()->positionX(), 2700 * kU, 1);
    // The clock now reads 3.95 seconds, just before the turn at 4; the next 0.1 takes it to 4.05,
    // just after.
    stage->advance(0.95f);
    EXPECT_FALSE(hub->lion()->isFlipX());
    stage->advance(0.1f);  // turned round at 4 s
    EXPECT_TRUE(hub->lion()->isFlipX());
    // At 8.05 seconds the lion is back at 2200 and faces forward again, 0.05 seconds before the
    // next jump is due.
    stage->advance(4.0f);
    EXPECT_NEAR(hub->lion()->positionX(), 2200 * kU, 1);
    EXPECT_FALSE(hub->lion()->isFlipX());
    // At 9.05 seconds the jump that began at 8.1 is still in its run-up, so the lion has only just
    // left 2200.
    stage->advance(1.0f);  // the next jump has started
    EXPECT_GT(hub->lion()->positionX(), 2200 * kU);
}

TEST(GameHub, TheRabbitHopsToTheOtherSideEverySixSeconds) {
    AppStage stage;
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->rabbitSide(), 0);
    // The checks sit on either side of a hop. At 5.9 seconds the rabbit still rests at 380; at 6.1
    // the side has changed, although the rabbit is only setting off. Its new place is therefore
    // read much later, at 12.0, before the side changes back.
    stage->advance(5.9f);
    EXPECT_NEAR(hub->rabbit()->positionX(), 380 * kU, 1);
    stage->advance(0.2f);
    EXPECT_EQ(hub->rabbitSide(), 1);
    stage->advance(5.9f);
    EXPECT_NEAR(hub->rabbit()->positionX(), 480 * kU, 1);
    EXPECT_NEAR(hub->rabbit()->positionY(), 280 * kV, 1);
    stage->advance(0.2f);
    EXPECT_EQ(hub->rabbitSide(), 0);
}

TEST(GameHub, LeavingFreesTheHubAndEverythingItMade) {
    AppStage stage;
    stage->run(menustest::StandInGame::scene());
    // Brings the object count to rest. The frames let a replaced scene go, only then are its
    // textures unused and can leave the cache, and the drain releases what was still waiting in
    // the pool. In another order, objects of the old scene could still be counted.
    auto settle = [&] {
        stage->frames(2);
        platform::TextureCache::shared().removeUnusedTextures();
        platform::AutoreleasePool::shared().drain();
    };
    settle();
    const auto baseline = platform::Ref::liveObjectCount();
    ASSERT_NE(showHub(*stage), nullptr);
    stage->advance(1.0f);
    // Shows that the hub really made many objects. Without this, a hub that built nothing would
    // pass the final comparison.
    EXPECT_GT(platform::Ref::liveObjectCount(), baseline + 100);
    stage->run(menustest::StandInGame::scene());
    settle();
    EXPECT_EQ(platform::Ref::liveObjectCount(), baseline);
}

namespace {

// The part of a picture's box its opaque pixels cover (alpha 40 and up), in the parent's space.
platform::Rect inkBox(const platform::Sprite* sprite) {
    const platform::Texture* texture = sprite->texture();
    const int w = texture->pixelWidth(), h = texture->pixelHeight();
    // The bounds start inside out, so the first opaque pixel sets all four. If none is found,
    // right stays at -1, and that is what the test for an empty picture relies on.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((texture->pixelAt(x, y) & 0xff) >= 40)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    const platform::Rect box = sprite->boundingBox();
    if (right < 0) return {box.origin.x, box.origin.y, 0, 0};
    const float fx = box.size.width / w, fy = box.size.height / h;
    // Pixel rows count down from the top while the box counts up from the bottom, so the lowest
    // opaque row gives the offset: with h = 100 and bottom = 79, 20 rows lie below it. The bounds
    // include their last pixel, hence the + 1 in the sizes.
    return {box.origin.x + left * fx, box.origin.y + (h - 1 - bottom) * fy, (right - left + 1) * fx,
            (bottom - top + 1) * fy};
}

// The comparisons are strict, so boxes that only share an edge do not meet: 0 to 10 and 10 to 20
// are apart.
bool meet(const platform::Rect& a, const platform::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

}  // namespace

// The distance stones' texts stand on their stones, and the lion's burning ring (drawn after them
// at the same depth) covers none of them, in any of its flame pictures.
TEST(GameHub, EveryDistanceTextSitsOnItsStoneClearOfTheRingFlames) {
    AppStage stage;
    HelloWorld* hub = showHub(*stage);
    ASSERT_NE(hub, nullptr);
    std::vector<platform::Label*> texts;
    std::vector<platform::Sprite*> stones;
    std::vector<TiqImage*> flames;
    // The pieces are told apart by type and picture name, and collected in child order. Text k is
    // later compared with stone k, so this relies on texts and stones having been added in the
    // same order.
    for (platform::Node* child : hub->worldLayer()->children()) {
        if (auto* label = dynamic_cast<platform::Label*>(child)) texts.push_back(label);
        auto* sprite = dynamic_cast<platform::Sprite*>(child);
        if (!sprite || !sprite->texture()) continue;
        const std::string& name = sprite->texture()->name();
        if (name.find("Home_meter_stone.png") != std::string::npos) stones.push_back(sprite);
        // The cast is unchecked and relies on flame sprites being TiqImage objects. The search is
        // for the first flame picture, so it has to happen before the loop below changes the
        // pictures.
        if (name.find("fire1.png") != std::string::npos) flames.push_back(static_cast<TiqImage*>(sprite));
    }
    // The counts must be right before the loops run, because stones is indexed by the position of
    // a text.
    ASSERT_EQ(texts.size(), 4u);
    ASSERT_EQ(stones.size(), 4u);
    ASSERT_EQ(flames.size(), 22u);
    for (int frame = 1; frame <= 3; ++frame) {
        for (TiqImage* flame : flames) flame->imageChange("fire" + std::to_string(frame) + ".png");
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const platform::Rect text = texts[k]->boundingBox();
            // The opaque part of the stone is used instead of its full box, whose transparent
            // margin could otherwise make a text beside the stone seem to stand on it.
            const platform::Rect stone = inkBox(stones[k]);
            EXPECT_TRUE(stone.containsPoint({text.midX(), text.midY()})) << texts[k]->string() << " is off its stone";
            for (TiqImage* flame : flames)
                EXPECT_FALSE(meet(text, inkBox(flame))) << texts[k]->string() << " under a flame at frame " << frame;
        }
    }
}
