// Creation, the clock from the first tap, the voices, the end of play with the board and the best
// score, the scenery strips, the captions and every way out of the game.

#include "FrogTestSupport.h"
#include "menus/CountUpScoreBoard.h"
#include "menus/SettingButtons.h"
#include "platform/scene/ParticleSystem.h"
#include "toolkit/TiqLayer.h"

namespace frogtest {
namespace {

// Drives rounds of the frog game with simulated taps and frames, then checks what the child would
// see and hear: label texts, effect counts, the stored best score and the scene that follows.
// Tests that need the end of play jump once and let frames run, because the clock stands still
// until the first tap. The parameterized suites further down derive from this fixture, so they
// share its helpers and differ in the rows of data they are fed. A fatal failure inside a helper
// ends just that helper, not the test that called it.
class FrogPlay : public FrogFixture {
protected:
    // A seed whose first batch is one stand with a coin: one long hop takes it.
    void startWithCoinAhead(Settings settings = {}) {
        // The test runs against the game just started for each seed, so game() inside it means the
        // current attempt. The seed in the given settings is overwritten by the search; language
        // and stored best are kept. When no seed fits, startWhere fails fatally and returns here,
        // so a caller that needs the coin has to look at HasFatalFailure.
        startWhere([&] { return nodeAhead(FrogRow::kCoins, FrogFun::kLongJump) != nullptr; }, settings);
    }
    void playToTheEnd() {
        // The cap of 3600 frames, one minute of play, keeps a clock that never runs out from
        // hanging the test. Someone must have jumped before this call, or the clock stays at 20
        // and the assertion below fails.
        for (int frame = 0; frame < 60 * 60 && !game()->isGameOver(); ++frame) stage().frame();
        ASSERT_TRUE(game()->isGameOver());
    }
    // Adds up the plays of several clips, for checks where the total matters and not which of them
    // was picked.
    std::size_t sumOf(std::initializer_list<const char*> files) {
        std::size_t sum = 0;
        for (const char* file : files) sum += effectCount(file);
        return sum;
    }
};

TEST_F(FrogPlay, TheClockWaitsForTheFirstTap) {
    start();
    EXPECT_EQ(game()->clockLabel()->string(), "20");
    EXPECT_EQ(effectCount("hey collect the coins.ogg"), 0u);
    stage().advance(0.55f);
    EXPECT_EQ(effectCount("hey collect the coins.ogg"), 1u);
    // Thirty seconds is longer than the whole 20 second clock, so a clock that ran without a tap
    // would have reached zero here.
    stage().advance(30);
    EXPECT_EQ(game()->timeLeft(), 20) << "however long the child waits";
    EXPECT_TRUE(game()->isFirstTapPending());
    jumpLong();
    EXPECT_FALSE(game()->isFirstTapPending());
    // jumpLong has already advanced the stage by the jump's own time. Together with these 0.65 s
    // the clock must have ticked exactly once, from 20 to 19.
    stage().advance(0.65f);
    EXPECT_EQ(game()->timeLeft(), 19);
    EXPECT_EQ(game()->clockLabel()->string(), "19");
    playToTheEnd();
    EXPECT_EQ(game()->clockLabel()->string(), "0");
    EXPECT_EQ(game()->timeLeft(), 0);
}

TEST_F(FrogPlay, WithoutCoinsTheProgressVoicesEncourageThreeTimes) {
    start();
    // One jump is enough to start the clock; after it the frog stays idle, so no coin is taken
    // while the time runs out.
    jumpShort();
    playToTheEnd();
    EXPECT_EQ(game()->voiceStep(), 3);
    // The three encouragements may be any mix of these two clips. The clips summed in the next
    // check must stay silent in a round without coins.
    EXPECT_EQ(sumOf({"quicker quicker.ogg", "move the frog faster.ogg"}), 3u);
    EXPECT_EQ(sumOf({"good works.ogg", "jump jump.ogg", "keep going.ogg", "marvelous.ogg"}), 0u);
}

TEST_F(FrogPlay, TimeUpShowsTheBoardAndTakesNoMoreTaps) {
    start();
    SettingButtons* overlay = dynamic_cast<SettingButtons*>(game()->childByTag(SettingButtons::kTag));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->zOrder(), SettingButtons::kZOrder);
    ASSERT_NE(game()->board(), nullptr);
    // The board exists from the start and is hidden by its layer's position, not by visibility.
    // The end of play brings the layer to the origin, which is what the later check compares with.
    EXPECT_NE(game()->board()->boardLayer()->position(), platform::Vec2(0, 0)) << "hidden during play";
    jumpShort();
    playToTheEnd();
    EXPECT_EQ(game()->board()->boardLayer()->position(), platform::Vec2(0, 0));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(game()->finishStars()->isActive());
    EXPECT_FALSE(game()->isTouchEnabled());
    // A jump can sound as either of two clips, so both are added up. The total is taken after play
    // has ended and must not change with the tap that follows.
    const std::size_t jumps = effectCount("frog jump on tap.ogg") + effectCount("frog_frog jump on tap.ogg");
    tap(kLongTap);
    stage().advance(1);
    EXPECT_EQ(effectCount("frog jump on tap.ogg") + effectCount("frog_frog jump on tap.ogg"), jumps);
}

// One round of the best score test: what is stored beforehand, whether a coin is taken, and what
// must be stored, shown and said afterwards.
struct BestCase {
    const char* name;
    int storedBefore;  // -1: nothing stored
    bool takeCoin;
    int storedAfter;  // -1: nothing stored
    const char* bestShown;
    const char* ownShown;
    const char* voice;  // nullptr: none
};

class Best : public FrogPlay, public testing::WithParamInterface<BestCase> {};

TEST_P(Best, StoredOnlyWhenStrictlyGreater) {
    const BestCase& c = GetParam();
    if (c.takeCoin) {
        startWithCoinAhead({.storedBest = c.storedBefore});
        // ASSERT failures inside startWithCoinAhead do not leave this test by themselves. Without
        // this check a failed seed search would go on to hop in an unsuitable row.
        ASSERT_FALSE(HasFatalFailure());
        // hop prefers a short jump when a stand lies at that distance, and reports whether taps
        // are enabled again after landing. The coin count below confirms that the hop really went
        // to the coin.
        ASSERT_TRUE(hop());
        ASSERT_EQ(game()->coins(), 1);
    } else {
        start({.storedBest = c.storedBefore});
        jumpShort();
    }
    playToTheEnd();
    // Asks whether the key exists at all, which tells "nothing stored" from a stored number.
    // Without a coin and without an earlier best, the key must still be absent after the round.
    EXPECT_EQ(bestStored(), c.storedAfter >= 0);
    if (c.storedAfter >= 0) {
        EXPECT_EQ(storedBest(), c.storedAfter);
    }
    EXPECT_EQ(game()->board()->bestValue()->string(), c.bestShown) << "set at once";
    // The best value is compared before this wait, while the child's own score needs a moment to
    // count up to its final text.
    stage().advance(0.2f);
    EXPECT_EQ(game()->board()->ownValue()->string(), c.ownShown);
    EXPECT_FALSE(game()->board()->isCounting());
    const std::size_t praise = effectCount("superb you have score high.ogg");
    const std::size_t blame = effectCount("that was not a good score.ogg");
    // The sum rules out the wrong voice as well as a repeat: with one expected clip the total is
    // 1, so the clip checked below leaves no room for the other.
    EXPECT_EQ(praise + blame, c.voice ? 1u : 0u);
    if (c.voice) {
        EXPECT_EQ(effectCount(c.voice), 1u);
    }
}

// In the last row 2 is stored and one coin is taken: 1 is not greater than 2, so 2 stays stored,
// the board shows 2 and 1, and the disappointed voice plays. The names given by the lambda become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Scores, Best,
    testing::Values(BestCase{"NoCoinsNothingStored", -1, false, -1, "0", "00", nullptr},
                    BestCase{"NoCoinsKeepsTheBest", 4, false, 4, "4", "00", nullptr},
                    BestCase{"FirstCoinIsTheBest", -1, true, 1, "1", "1", "superb you have score high.ogg"},
                    BestCase{"EqualToTheBestPraisedNotStored", 1, true, 1, "1", "1", "superb you have score high.ogg"},
                    BestCase{"BelowTheBest", 2, true, 2, "2", "1", "that was not a good score.ogg"}),
    [](const testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

// Each strip must still cover its share of the window long after the scene opened: a wrap undone by
// the strip's own move lets the ripples drift away within about a minute.
TEST_F(FrogPlay, TheRipplesAndBanksKeepCoveringTheWindow) {
    start();
    const float width = 1024 * u();
    // Samples the window's width every 64 reference units and asks that some strip's box contains
    // each point. Strips may overlap and come in any order. The parameter is generic so that the
    // same check takes both the ripples and the bank strips.
    auto covered = [&](const auto& strips) {
        for (float x = 0; x <= width; x += width / 16) {
            bool inside = false;
            for (const TiqImage* strip : strips) {
                const platform::Rect box = strip->boundingBox();
                inside = inside || (box.minX() <= x && x <= box.maxX());
            }
            if (!inside) return false;
        }
        return true;
    };
    // No tap is made in this part, so the clock keeps waiting and the end of play does not
    // interrupt the three minutes.
    for (int minute = 1; minute <= 3; ++minute) {
        stage().advance(60);
        EXPECT_TRUE(covered(game()->ripples())) << "after " << minute << " min";
    }
    // Calls the bank's move directly instead of jumping, so neither falls nor the clock limit the
    // number of moves. The 0.2 s between calls gives each move time to run.
    for (int jumpCount = 1; jumpCount <= 300; ++jumpCount) {
        game()->fun_backGround_Move();
        stage().advance(0.2f);
        if (jumpCount % 50 == 0) {
            EXPECT_TRUE(covered(game()->bankStrips())) << "after " << jumpCount << " jumps";
        }
    }
}

struct CaptionCase {
    const char* language;
    const char* coin;
    const char* bonus;
    const char* own;
};

class Captions : public FrogPlay, public testing::WithParamInterface<CaptionCase> {};

TEST_P(Captions, InTheDevicesLanguage) {
    const CaptionCase& c = GetParam();
    start({.language = c.language});
    for (platform::Label* label : game()->coinLabels()) EXPECT_EQ(label->string(), c.coin);
    for (platform::Label* label : game()->bonusLabels()) EXPECT_EQ(label->string(), c.bonus);
    // The caption is looked up by its text among the labels that are direct children of the
    // board's layer, so their order there does not matter.
    std::vector<std::string> texts;
    for (platform::Node* child : game()->board()->boardLayer()->children())
        if (auto* label = dynamic_cast<platform::Label*>(child)) texts.push_back(label->string());
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.own), texts.end());
}

// German stands for a language without captions of its own and must get the English ones.
INSTANTIATE_TEST_SUITE_P(Languages, Captions,
                         testing::Values(CaptionCase{"en", "+1 \n Coin", "+3 \n Seconds", "Your \n Score"},
                                         CaptionCase{"fr", "+1 \n Pièce", "+3 \n Secondes", "Ton \n Score"},
                                         CaptionCase{"ru", "+1 \n Монета", "+3 \n Секунды", "Твой \n Счёт"},
                                         CaptionCase{"ar", "+1 \n عملة", "+3 \n ثوانٍ", "نتيجتك"},
                                         CaptionCase{"de", "+1 \n Coin", "+3 \n Seconds", "Your \n Score"}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.language); });

// [SECTION] Ways out

TEST_F(FrogPlay, OnlyTheMenuShortcutAndItStartsNoJump) {
    start();
    EXPECT_NE(game()->menuShortcut(), nullptr);
    EXPECT_EQ(game()->nextShortcut(), nullptr) << "the end of the chain";
    FrogFun* frog = game();
    // The pointer is used after the tap, when the scene may already have been let go. The extra
    // reference keeps the object alive until the matching release, after which frog must not be
    // touched.
    frog->retain();  // the transition lets the scene go
    tap(kMenuShortcut);
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    EXPECT_TRUE(frog->isFirstTapPending()) << "the shortcut's tap is not a jump";
    frog->release();
    EXPECT_EQ(effectCount("frog jump on tap.ogg"), 0u);
    stage().advance(2.2f);
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
}

TEST_F(FrogPlay, BackGoesToTheHubAtOnce) {
    start();
    jumpLong();
    stage().pressBack();
    stage().frame();
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
}

struct ButtonCase {
    const char* name;
    platform::Vec2 at;
    const char* scene;
};

class BoardButtons : public FrogPlay, public testing::WithParamInterface<ButtonCase> {};

TEST_P(BoardButtons, LeadOn) {
    start();
    jumpShort();
    playToTheEnd();
    // Gives the board half a second after the end of play before its buttons are tapped.
    stage().advance(0.5f);
    tap(GetParam().at);
    stage().frames(2);
    // The board's buttons click with the .ogg clip, while the corner shortcut plays the .mp3 of
    // the same name, so the two are counted separately.
    EXPECT_EQ(effectCount("Main_other button.ogg"), 1u);
    EXPECT_EQ(lastSceneClass(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Board, BoardButtons,
                         testing::Values(ButtonCase{"Home", kBoardHome, "mainscreen"},
                                         ButtonCase{"Replay", kBoardReplay, "FrogFun"}),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frogtest
