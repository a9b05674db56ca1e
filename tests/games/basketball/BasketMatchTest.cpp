// The match: its timer, the end with the board and the best score, the voices, and the ways out.

#include "BasketballTestSupport.h"
#include "menus/CountUpScoreBoard.h"
#include "menus/SettingButtons.h"
#include "platform/director/Director.h"
#include "platform/scene/ParticleSystem.h"
#include "toolkit/TiqLayer.h"

namespace baskettest {
namespace {

// Plays matches to their end and follows what comes after: the last tick closes play, brings in
// the board, stores a better score and opens the ways out. Time is stepped by hand, so the checks
// lean on the timer's order: a tick shows the seconds left and then lowers them, which puts the
// end on tick 51. Throws with a known number of goals supply the scores. The captions are read
// from a dump of the whole scene.
class BasketMatch : public BasketFixture {
protected:
    // Asks for the key and not its value, so that a stored zero would still count as stored.
    bool bestStored() const { return platform::SettingsStore::shared().hasKey(BestScore::kBasketball); }
};

TEST_F(BasketMatch, TheMatchEndsOnTheTickThatShowsZeroFiftyOneSecondsIn) {
    start();
    EXPECT_EQ(text(game()->secondsLabel()), "50");
    // The extra 0.02 s puts this check and the two later ones just after a tick. Tick n shows 51 -
    // n: 50 at the first, 1 at the fiftieth, 0 at the fifty-first.
    stage().advance(1.02f);
    EXPECT_EQ(text(game()->secondsLabel()), "50") << "the first tick shows 50 again";
    stage().advance(49);
    EXPECT_EQ(text(game()->secondsLabel()), "1");
    EXPECT_FALSE(game()->isMatchOver());
    stage().advance(1);
    EXPECT_EQ(text(game()->secondsLabel()), "0");
    ASSERT_TRUE(game()->isMatchOver());
    EXPECT_FALSE(game()->isTouchEnabled());
    EXPECT_FALSE(game()->settingsOverlay()->isVisible());
    EXPECT_EQ(game()->scoreBoard()->boardLayer()->position(), platform::Vec2(0, 0));
    EXPECT_TRUE(game()->finishParticle()->isActive());
}

TEST_F(BasketMatch, AClockBonusMakesTheMatchLonger) {
    start();
    game()->clock()->stopAllActions();
    game()->clock()->setPosition(points({512, 420}));
    throwBall({0, 20});
    waitForNextBall();
    ASSERT_FALSE(game()->isMatchOver());
    // With 3 s reckoned for the throw, this reaches second 51, where a match without a bonus ends.
    // The five added seconds move the end to about 56, inside the 8 s allowed below.
    stage().advance(51 - 3);
    EXPECT_FALSE(game()->isMatchOver()) << "five seconds more";
    ASSERT_TRUE(waitForMatchEnd(8));
}

TEST_F(BasketMatch, NoGoalsShowsDoubleZeroCountsNothingAndStoresNothing) {
    start();
    throwBall({0, 12});
    ASSERT_TRUE(waitForMatchEnd());
    stage().advance(1);
    // The board's own value keeps its opening text, as there is nothing to count up.
    EXPECT_EQ(text(game()->scoreBoard()->ownValue()), "00");
    EXPECT_EQ(text(game()->scoreBoard()->bestValue()), "0");
    EXPECT_FALSE(game()->scoreBoard()->isCounting());
    EXPECT_FALSE(bestStored());
    // The key's absence shows that no best is kept; the empty event list shows that no write was
    // made either.
    EXPECT_TRUE(apptest::eventsWhere(stage(), "store", "key", BestScore::kBasketball).empty());
}

TEST_F(BasketMatch, TheBoardCountsTheGoalsUpAndStoresOnlyAStrictlyGreaterBest) {
    struct Case {
        int storedBest;  // -1: none
        int shownBefore;
        int storedAfter;
        const char* bestShown;
    };
    // One straight high throw scores 3.
    const Case cases[] = {{-1, 0, 3, "3"}, {2, 2, 3, "3"}, {3, 3, 3, "3"}, {9, 9, 9, "9"}};
    // With 3 goals scored, no stored best and a best of 2 are both beaten and replaced by 3. An
    // equal best of 3 and a higher one of 9 stay, without a write.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedBest);
        start({.storedBest = c.storedBest});
        EXPECT_EQ(text(game()->scoreBoard()->bestValue()), std::to_string(c.shownBefore));
        // Taken before the throw, so that store events already in the log are left out of the
        // difference below.
        const std::size_t storesBefore =
            apptest::eventsWhere(stage(), "store", "key", BestScore::kBasketball).size();
        ASSERT_EQ(goalsOf({0, 30}), 3);
        ASSERT_TRUE(waitForMatchEnd());
        // Read before the count-up has run: the best is stored and shown when the match ends, not
        // when the counting stops.
        EXPECT_EQ(platform::SettingsStore::shared().intForKey(BestScore::kBasketball), c.storedAfter);
        EXPECT_EQ(text(game()->scoreBoard()->bestValue()), c.bestShown);
        const bool written = c.storedBest < 3;
        EXPECT_EQ(apptest::eventsWhere(stage(), "store", "key", BestScore::kBasketball).size() - storesBefore,
                  written ? 1u : 0u);
        // 0, 1, 2, 3 one every 0.05 s.
        std::vector<std::string> shown;
        // Half a second of frames, while the steps from 0 to 3 need about 0.2 s. Only changes of
        // the text are kept, so the list holds the order of the values and not how long each
        // stood.
        for (int frame = 0; frame < 30; ++frame) {
            stage().frame();
            const std::string now = text(game()->scoreBoard()->ownValue());
            if (shown.empty() || shown.back() != now) shown.push_back(now);
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"00", "0", "1", "2", "3"}));
    }
}

TEST_F(BasketMatch, AGoalInTheLastSecondCountsAndNothingCountsOnceTheMatchIsOver) {
    start();
    // Tick 50 has passed: the label shows 1 while the count behind it is already 0. That leaves
    // 0.9 s before the final tick.
    stage().advance(50.1f);
    ASSERT_EQ(game()->secondsLeft(), 0) << "the last second";
    // A throw needs well under a second to drop through the lowest hoop.
    ASSERT_TRUE(throwBall({0, 16}));
    // At most 50 frames, about 0.83 s, so a goal found here fell before the final tick.
    for (int frame = 0; frame < 50 && game()->goals() == 0; ++frame) stage().frame();
    EXPECT_EQ(game()->goals(), 1) << "the clock still showed 1";
    ASSERT_TRUE(waitForMatchEnd(2));
    EXPECT_EQ(platform::SettingsStore::shared().intForKey(BestScore::kBasketball), 1);

    // Behind the board a ball still flying takes no bonus.
    game()->bird()->stopAllActions();
    // Both flyers are laid right on the ball, so they overlap it at once and any bonus still open
    // would be taken in the next frames.
    game()->bird()->setPosition(game()->ballSprite()->position());
    game()->clock()->stopAllActions();
    game()->clock()->setPosition(game()->ballSprite()->position());
    stage().frames(2);
    EXPECT_EQ(game()->goals(), 1);
    EXPECT_EQ(text(game()->goalCounter()), "1");
    // The final tick showed 0 and then lowered the count to -1. A clock bonus would have made it
    // 4, and a bird bonus would have made the goals 6.
    EXPECT_EQ(game()->secondsLeft(), -1);
}

TEST_F(BasketMatch, ABallHeldWhenTheMatchEndsIsLetGoWithoutAThrow) {
    start();
    stage().advance(50.9f);
    // The finger goes down 0.1 s before the final tick and is not lifted, so the end of the match
    // itself has to release the ball.
    stage().touchDown(kBall.x, kBall.y);
    ASSERT_TRUE(game()->isHolding());
    ASSERT_TRUE(waitForMatchEnd(1));
    EXPECT_FALSE(game()->isHolding());
    EXPECT_EQ(game()->physics().mouseJoint(), nullptr);
    EXPECT_EQ(effectCount("basket ball.ogg"), 0u);
}

TEST_F(BasketMatch, TheVoicesStartThePlayAndPraiseOrEncourageEachThrow) {
    start();
    stage().advance(0.25f);
    EXPECT_EQ(effectCount("Go Go go.ogg"), 1u);
    stage().advance(1.7f);
    EXPECT_EQ(effectCount("Tap the ball & throw it in the basket.ogg"), 1u);

    const std::vector<std::string> praise = {"good job.ogg", "good.ogg",        "Great.ogg",
                                             "Hurray.ogg",   "Nicely Done.ogg", "What an aim.ogg"};
    const std::vector<std::string> encouragement = {"Ahaa you missed it.ogg", "faster.ogg", "Oops.ogg",
                                                    "hey you need to make the goal.ogg"};
    // Which line is spoken may vary, so the test adds up the whole list and expects one line from
    // the right group.
    auto count = [&](const std::vector<std::string>& files) {
        std::size_t n = 0;
        for (const std::string& file : files) n += effectCount(file);
        return n;
    };
    ASSERT_EQ(goalsOf({0, 16}), 1);
    EXPECT_EQ(count(praise), 1u);
    EXPECT_EQ(count(encouragement), 0u);
    // A miss must add to the encouragement and leave the praise at the one from the throw before.
    ASSERT_EQ(goalsOf({0, 12}), 0);
    EXPECT_EQ(count(praise), 1u);
    EXPECT_EQ(count(encouragement), 1u);
    EXPECT_GE(stage().eventsOfType("effect-stop").size(), 1u) << "the new voice stops the last";
}

TEST_F(BasketMatch, TheBoardButtonsTheShortcutsAndBackLeadOut) {
    enum class Way { Home, Replay, Back };
    struct Case {
        const char* way;
        Way leave;
        const char* scene;
    };
    const Case cases[] = {
        {"home", Way::Home, "mainscreen"},
        {"replay", Way::Replay, "Basketball1"},
        {"Back", Way::Back, "HelloWorld"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Leaving replaces the scene, so each way out needs a fresh match played to its end.
        start();
        ASSERT_TRUE(waitForMatchEnd());
        const std::size_t scenesBefore = stage().eventsOfType("scene").size();
        switch (c.leave) {
            case Way::Home:
                tap(kBoardHome);
                break;
            case Way::Replay:
                tap(kBoardReplay);
                break;
            case Way::Back:
                stage().pressBack();
                break;
        }
        stage().frames(3);
        EXPECT_EQ(lastSceneClass(), c.scene);
        // Exactly one new scene: a way out that fired twice would add two, even if the last one
        // had the right class.
        EXPECT_EQ(stage().eventsOfType("scene").size(), scenesBefore + 1);
    }
}

TEST_F(BasketMatch, TheMenuShortcutLeadsToTheHubAndNextToTheTeddyAttack) {
    start();
    tap(kNextShortcut);
    // The shortcuts are given 2.1 s to reach the next scene, where the board's buttons get three
    // frames.
    stage().advance(2.1f);
    EXPECT_EQ(lastSceneClass(), "Teddy_Attack");
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    start();
    tap(kMenuShortcut);
    stage().advance(2.1f);
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
}

}  // namespace
}  // namespace baskettest

namespace baskettest {
namespace {

// Walks the dumped scene depth first and appends each text it meets, whether or not the node is
// visible. Nodes without a text are passed over, but their children are still searched.
void collectTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
    if (node.contains("text")) texts.push_back(node.value("text", ""));
    // The check must come first: reading a missing key from a const json object is undefined in
    // this library.
    if (node.contains("children"))
        for (const nlohmann::json& child : node["children"]) collectTexts(child, texts);
}

class BasketCaptions : public BasketFixture {};

TEST_F(BasketCaptions, TheCaptionsFollowTheChildsLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> captions;  // the goal caption, the pop-up, the board's two
    };
    // Afrikaans expects the same captions as English. The spaces round the line breaks belong to
    // the captions, as the texts are compared exactly.
    const Case cases[] = {
        {"en", {"Goal: ", "Goal", "Your \n Goal", "Best \n Goal"}},
        {"af", {"Goal: ", "Goal", "Your \n Goal", "Best \n Goal"}},
        {"fr", {"Buts : ", "But !", "Tes \n buts", "Record \n de buts"}},
        {"ar", {"أهداف: ", "هدف!", "أهدافك", "أفضل \n نتيجة"}},
        {"ja", {"ゴール: ", "ゴール!", "きみの \n ゴール", "ベスト \n ゴール"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        start({.language = c.language});
        // New for each language, so that captions found in an earlier case cannot satisfy this
        // one.
        std::vector<std::string> texts;
        // Read right after the start: the pop-up and the board are already in the scene with their
        // texts, long before a goal or the end of the match.
        collectTexts(stage().dump()["scene"], texts);
        for (const std::string& caption : c.captions)
            EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
    }
}

}  // namespace
}  // namespace baskettest
