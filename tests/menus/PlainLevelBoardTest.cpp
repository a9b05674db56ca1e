// The level board built from plain sprites when play ends (rabbit, mouse, lion): its pictures and
// caption for each outcome, moved along for a game whose view has scrolled, the caption's language,
// and the buttons' ways out through the frame.

#include <string>

#include <gtest/gtest.h>

#include "menus/CaptionLanguage.h"
#include "menus/MenusTestSupport.h"
#include "menus/MiniGame.h"
#include "menus/PlainLevelBoard.h"
#include "menus/SettingButtons.h"
#include "menus/mainscreen.h"
#include "platform/scene/Label.h"
#include "toolkit/TiqImage.h"
#include "support/StageScale.h"

using shelltest::AppStage;

// A game whose play ends at once with the plain board (outside any namespace: the scene events name
// it "PlainBoardGame").
class PlainBoardGame : public MiniGameLayer {
public:
    static platform::Scene* scene() { return sceneOf<PlainBoardGame>(); }
    // Static so that the level survives the change of scene: replay and next build a new game,
    // which has to find the number there.
    static int level;

    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        // showPlainLevelBoard() hides this overlay when play ends, and the picture test checks
        // that it did.
        addSettingsOverlay();
        return true;
    }
    void touchesBegan(const std::vector<platform::Touch*>& touches) override {
        // Each touch goes to the board, built or not; an unbuilt board finds no button, so early
        // touches do nothing. The template argument names the game whose scene replay and next
        // make again, and the level is handed over to be raised by next.
        touchPlainLevelBoard<PlainBoardGame>(board, convertTouchToNodeSpace(touches.front()), level);
    }
    // Starts unbuilt. A test assigns the result of showPlainLevelBoard() to it, and without that
    // assignment the buttons would be drawn but not answer.
    PlainLevelBoard board;
};
int PlainBoardGame::level = 1;

namespace {

using stage_scale::kU;
using stage_scale::kV;

// The returned game is valid until its scene is replaced; callers check it for null first.
PlainBoardGame* startGame(platform::testing::Stage& stage) {
    stage.run(PlainBoardGame::scene());
    return stage.runningLayer<PlainBoardGame>();
}

// What one outcome should look like. The shift is in points while the button places are in
// reference units, so only the latter are scaled.
struct Expected {
    const char* name;
    bool passed;
    float shiftX;  // points
    float home, replay, next;  // reference x; next 0: none
};

class PlainBoardPictures : public testing::TestWithParam<Expected> {};

TEST_P(PlainBoardPictures, StandWhereTheOutcomeAndTheShiftPutThem) {
    const Expected& c = GetParam();
    AppStage stage;
    PlainBoardGame* game = startGame(*stage);
    ASSERT_NE(game, nullptr);
    // The two outcomes get different fonts and sizes, so a caption made with the other outcome's
    // style is noticed.
    const PlainLevelBoard::Style style{.passedFont = "impact", .passedSize = 30, .failedFont = "impact_0.ttf",
                                       .failedSize = 50};
    game->board = game->showPlainLevelBoard(c.passed, CaptionLanguage::kEnglish, style, c.shiftX);
    const PlainLevelBoard& board = game->board;
    ASSERT_TRUE(board.isBuilt());
    // An ASSERT in this lambda leaves only the lambda, so a missing picture is reported without a
    // null access here and the test goes on.
    auto expectAt = [&](const platform::Node* node, float x, float y, int z, const char* what) {
        ASSERT_NE(node, nullptr) << what;
        // The pictures are children of the game itself, with no common node to move. The shift
        // must therefore reach each of them: with 1500, the home button stands at 1500 + 350 * kU.
        EXPECT_EQ(node->parent(), game) << what;
        EXPECT_NEAR(node->positionX(), c.shiftX + x * kU, 1e-3) << what;
        EXPECT_NEAR(node->positionY(), y * kV, 1e-3) << what;
        EXPECT_FLOAT_EQ(node->scaleX(), kU) << what;
        EXPECT_FLOAT_EQ(node->scaleY(), kV) << what;
        EXPECT_EQ(node->zOrder(), z) << what;
    };
    expectAt(board.dimmer(), 512, 384, 30, "dimmer");
    // 127 of 255 is about half, so the game stays visible behind the board.
    EXPECT_EQ(board.dimmer()->opacity(), 127);
    EXPECT_EQ(menustest::pictureOf(board.dimmer()), "LEVEL_COMPLETE.png");
    expectAt(board.board(), 512, 384, 31, "board");
    EXPECT_EQ(menustest::pictureOf(board.board()), "level_complete_board.png");
    expectAt(board.home(), c.home, 290, 31, "home");
    EXPECT_EQ(menustest::pictureOf(board.home()), "home.png");
    expectAt(board.replay(), c.replay, 290, 31, "replay");
    EXPECT_EQ(menustest::pictureOf(board.replay()), "Replay.png");
    if (c.next > 0) {
        expectAt(board.next(), c.next, 290, 31, "next");
        EXPECT_EQ(menustest::pictureOf(board.next()), "next.png");
    } else {
        EXPECT_EQ(board.next(), nullptr);
    }
    expectAt(board.title(), 512, 425, 31, "caption");
    EXPECT_EQ(board.title()->string(), c.passed ? "LEVEL COMPLETED" : "LEVEL FAILED");
    EXPECT_EQ(board.title()->fontName(), c.passed ? "impact" : "impact_0.ttf");
    EXPECT_FLOAT_EQ(board.title()->fontSize(), c.passed ? 30 : 50);
    // The frame's part of the end: the overlay goes, the outcome's sound plays.
    EXPECT_FALSE(game->settingsOverlay()->isVisible());
    EXPECT_EQ(shelltest::effectCount(*stage, c.passed ? "level complete.ogg" : "level fail pop up.ogg"), 1u);
    // The other outcome's sound is checked as well, because playing both would satisfy the first
    // check.
    EXPECT_EQ(shelltest::effectCount(*stage, c.passed ? "level fail pop up.ogg" : "level complete.ogg"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PlainBoardPictures,
                         testing::Values(Expected{"Passed", true, 0, 350, 500, 650},
                                         Expected{"Failed", false, 0, 400, 600, 0},
                                         // A board built around a lion 1500 points along its course.
                                         Expected{"PassedShifted", true, 1500, 350, 500, 650},
                                         Expected{"FailedShifted", false, 1500, 400, 600, 0}),
                         [](const testing::TestParamInfo<Expected>& info) { return std::string(info.param.name); });

TEST(PlainLevelBoard, ButtonsAreFoundByTheirPicturesOnly) {
    AppStage stage;
    PlainBoardGame* game = startGame(*stage);
    ASSERT_NE(game, nullptr);
    using Button = PlainLevelBoard::Button;
    // The default board has no pictures, so asking it is allowed and finds nothing, even where
    // home will stand later.
    EXPECT_EQ(game->board.buttonAt({350 * kU, 290 * kV}), Button::None) << "no board yet";
    for (bool passed : {true, false}) {
        // build() is called directly, which tests the board without going through the frame's end
        // of play. The second board is built on the same game as the first, yet each one answers
        // for its own pictures only.
        const PlainLevelBoard board = PlainLevelBoard::build(game, passed, CaptionLanguage::kEnglish);
        const float home = passed ? 350 : 400, replay = passed ? 500 : 600;
        EXPECT_EQ(board.buttonAt({home * kU, 290 * kV}), Button::Home);
        EXPECT_EQ(board.buttonAt({replay * kU, 290 * kV}), Button::Replay);
        // Where the passed board's next button stands, the failed one has none (its replay reaches it).
        if (passed)
            EXPECT_EQ(board.buttonAt({650 * kU, 290 * kV}), Button::Next);
        else
            EXPECT_NE(board.buttonAt({650 * kU, 290 * kV}), Button::Next);
        EXPECT_EQ(board.buttonAt({512 * kU, 700 * kV}), Button::None);
        // The same point hits the dimmer but no button, so a game can tell a touch beside the
        // buttons from one outside the board.
        EXPECT_TRUE(board.dimmerContains({512 * kU, 700 * kV}));
    }
}

TEST(PlainLevelBoard, TheCaptionFollowsTheLanguageKey) {
    struct Case {
        int key;
        const char* passed;
        const char* failed;
    };
    // The translated captions contain a line break with a space on either side, and the comparison
    // is exact. Key 2 shows that a key without a caption of its own gets the English one.
    for (const Case& c : {Case{CaptionLanguage::kChinese, "級別 \n 完成", "級別 \n 失敗"},
                          Case{CaptionLanguage::kFrench, "Niveau \n terminé", "Niveau \n manqué"},
                          Case{CaptionLanguage::kRussian, "Уровень \n Завершено", "Уровень \n Не удалось"},
                          Case{CaptionLanguage::kArabic, "مستوى \n الانتهاء", "مستوى \n فشل"},
                          Case{CaptionLanguage::kEnglish, "LEVEL COMPLETED", "LEVEL FAILED"},
                          Case{2, "LEVEL COMPLETED", "LEVEL FAILED"}}) {
        EXPECT_STREQ(PlainLevelBoard::caption(true, c.key), c.passed) << c.key;
        EXPECT_STREQ(PlainLevelBoard::caption(false, c.key), c.failed) << c.key;
    }
}

TEST(PlainLevelBoard, TheLevelFormatFollowsTheLanguageKey) {
    struct Case {
        int key;
        const char* format;
    };
    // Spanish and Japanese have a level format of their own here. Each format has a single %d for
    // the level number, which a translation must keep.
    for (const Case& c : {Case{CaptionLanguage::kChinese, "級別: %d"}, Case{CaptionLanguage::kFrench, "Niveau: %d"},
                          Case{CaptionLanguage::kSpanish, "Nivel: %d"}, Case{CaptionLanguage::kRussian, "Уровень: %d"},
                          Case{CaptionLanguage::kJapanese, "レベル: %d"}, Case{CaptionLanguage::kArabic, "مستوى: %d"},
                          Case{CaptionLanguage::kEnglish, "Level: %d"}, Case{2, "Level: %d"}})
        EXPECT_STREQ(PlainLevelBoard::levelFormat(c.key), c.format) << c.key;
}

// One button and where it leads: to the title, or to a new game at levelAfter.
struct WayOut {
    const char* name;
    float x;
    bool toTitle;
    int levelAfter;
};

class PlainBoardWaysOut : public testing::TestWithParam<WayOut> {};

TEST_P(PlainBoardWaysOut, ClickThenLeave) {
    const WayOut& c = GetParam();
    AppStage stage;
    // Set to 4 and not left at 1, so that a level reset to the start would be noticed. Home and
    // replay must keep 4, and next must make it 5.
    PlainBoardGame::level = 4;
    PlainBoardGame* game = startGame(*stage);
    ASSERT_NE(game, nullptr);
    game->board = game->showPlainLevelBoard(true, CaptionLanguage::kEnglish);
    stage->tap(c.x, 290);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_other button.ogg"), 1u);
    EXPECT_EQ(PlainBoardGame::level, c.levelAfter);
    if (c.toTitle) {
        EXPECT_NE(stage->runningLayer<mainscreen>(), nullptr);
    } else {
        PlainBoardGame* fresh = stage->runningLayer<PlainBoardGame>();
        ASSERT_NE(fresh, nullptr);
        // Only the old address is compared. The old game's scene has been replaced, so the pointer
        // must not be dereferenced any more.
        EXPECT_NE(fresh, game);
        EXPECT_FALSE(fresh->board.isBuilt());
    }
    // The level is static and would otherwise carry over into the tests that follow.
    PlainBoardGame::level = 1;
}

INSTANTIATE_TEST_SUITE_P(Buttons, PlainBoardWaysOut,
                         testing::Values(WayOut{"Home", 350, true, 4}, WayOut{"Replay", 500, false, 4},
                                         WayOut{"Next", 650, false, 5}),
                         [](const testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

}  // namespace
