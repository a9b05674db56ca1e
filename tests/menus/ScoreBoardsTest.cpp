// The two score boards the timed games end with: the count-up board on its parked layer and the
// scale-in board of flattened pieces.

#include <string>

#include <gtest/gtest.h>

#include "menus/CountUpScoreBoard.h"
#include "menus/PieceHostGame.h"
#include "menus/ScaleInScoreBoard.h"
#include "platform/scene/Label.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqLayer.h"

using shelltest::AppStage;

namespace {

// Set by the builder lambda in hostWithCountUp, so it points at the board of the most recently
// shown host. A test has to call that helper before using it, and has to call it again for each
// new stage.
CountUpScoreBoard* countUpBoard = nullptr;
// Starts as a default-made board and is replaced as a whole once the host exists, inside the
// callback handed to showHost.
ScaleInScoreBoard scaleInBoard;

PieceHostGame* hostWithCountUp(platform::testing::Stage& stage) {
    return menustest::showHost(stage, [](PieceHostGame& g) {
        countUpBoard = CountUpScoreBoard::build(g, {}, platform::menuSelector(&PieceHostGame::onHome),
                                                platform::menuSelector(&PieceHostGame::onReplay));
    });
}

}  // namespace

TEST(CountUpScoreBoard, WaitsParkedThenItsButtonsWorkAndTheDimmerSwallowsTheRest) {
    AppStage stage;
    PieceHostGame* game = hostWithCountUp(*stage);
    ASSERT_NE(countUpBoard, nullptr);
    // Parked means moved over a million points up rather than hidden. The same tap that later
    // presses Home therefore falls through to the host and becomes its one recorded touch.
    EXPECT_GT(countUpBoard->boardLayer()->positionY(), 1e6f);
    stage->tap(400, 275);
    EXPECT_EQ(game->homeTaps, 0);
    EXPECT_EQ(game->touched.size(), 1u) << "a parked board takes no touch";

    countUpBoard->show();
    stage->frame();
    stage->tap(400, 275);
    stage->tap(600, 275);
    stage->tap(800, 600);
    EXPECT_EQ(game->homeTaps, 1);
    EXPECT_EQ(game->replayTaps, 1);
    // The count is still the one touch from before show(), so none of the three taps on the open
    // board reached the host, not even the third, which hits neither button.
    EXPECT_EQ(game->touched.size(), 1u) << "touches around the board stay on it";
}

TEST(CountUpScoreBoard, TheOwnValueCountsOneStepEveryTwentiethOfASecond) {
    // Both ends of the range are shown, so steps is last - first + 1: 0 to 3 shows 0, 1, 2, 3 in
    // four steps. The range 1 to 0 is empty, so the text stays "00" and the callback does not run.
    struct Case {
        int first, last;
        std::string afterOneStep, atEnd;
        int steps;
    } cases[] = {{0, 3, "0", "3", 4}, {1, 3, "1", "3", 3}, {1, 0, "00", "00", 0}};
    for (const Case& c : cases) {
        AppStage stage;
        hostWithCountUp(*stage);
        countUpBoard->setBest(7);
        int finished = 0;
        countUpBoard->countUp(c.first, c.last, [&] { ++finished; });
        EXPECT_EQ(countUpBoard->ownValue()->string(), "00");
        stage->advance(0.05f);
        EXPECT_EQ(countUpBoard->ownValue()->string(), c.afterOneStep);
        // Waits three steps longer than the count needs, so a callback that ran twice would be
        // noticed. For 0 to 3 that is 0.4 s in all against the 0.2 s required.
        stage->advance(0.05f * (c.steps + 3));
        EXPECT_EQ(countUpBoard->ownValue()->string(), c.atEnd) << c.first << ".." << c.last;
        EXPECT_EQ(finished, c.steps > 0 ? 1 : 0);
        EXPECT_FALSE(countUpBoard->isCounting());
        EXPECT_EQ(countUpBoard->bestValue()->string(), "7");
    }
}

TEST(ScaleInScoreBoard, PiecesCannotBeHitUntilTheyOpenOneAfterAnother) {
    AppStage stage;
    PieceHostGame* game = menustest::showHost(*stage, [](PieceHostGame& g) { scaleInBoard = ScaleInScoreBoard(&g); });
    // The hit tests take points, while the stage's taps use reference coordinates, hence the
    // conversion.
    const platform::Vec2 home = stage->referenceToPoint(400, 280), replay = stage->referenceToPoint(600, 280);
    for (platform::Node* piece : scaleInBoard.pieces()) ASSERT_EQ(piece->scaleY(), 0);
    EXPECT_FALSE(scaleInBoard.hitsHome(home));
    scaleInBoard.setScores(12, 30);
    scaleInBoard.open();
    stage->advance(0.9f);
    EXPECT_GT(scaleInBoard.backdrop()->scaleY(), 0);
    EXPECT_EQ(scaleInBoard.home()->scaleY(), 0) << "the buttons open last";
    EXPECT_FALSE(scaleInBoard.hitsReplay(replay));
    // At 0.9 s only the early pieces have opened; by 1.4 s the buttons have too, and only then do
    // they count as hit.
    stage->advance(0.5f);
    EXPECT_TRUE(scaleInBoard.hitsHome(home));
    EXPECT_TRUE(scaleInBoard.hitsReplay(replay));
    EXPECT_FALSE(scaleInBoard.hitsHome(replay));
    EXPECT_FLOAT_EQ(scaleInBoard.board()->scaleY(), 320.0f / 768);
    EXPECT_EQ(scaleInBoard.ownValue()->string(), "12");
    EXPECT_EQ(scaleInBoard.bestValue()->string(), "30");
    EXPECT_EQ(scaleInBoard.backdrop()->opacity(), 127);
    (void)game;
}
