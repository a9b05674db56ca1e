// Creation, the clock to the failed board, the level plate and the board's titles in the child's language, the
// announcements, the corner shortcuts and the Back key.

#include <algorithm>

#include "FishPickTestSupport.h"
#include "menus/HelloWorld.h"
#include "menus/SettingButtons.h"
#include "support/StandInGame.h"
#include "toolkit/TiqButton.h"

namespace fishtest {
namespace {

// Runs the scene mostly without playing it: time is advanced in set steps, and the labels, the
// children of the layer and the log of sounds are read. Several tests stop just before and just
// after a moment (0.95 and 1.05 s, 6.9 and 7.1 s, 1.3 and 1.7 s) to pin it down from both sides.
// Tests that look at chosen creatures call quietPond first, so that random ones do not mix in.
// Parametrised tests cover the captions by language, the corner shortcuts and the Back key.
class FishScene : public FishFixture {};

TEST_F(FishScene, CreationSendsFiveCreaturesAndStartsTheClockAndTheVoice) {
    start({.level = 4});
    int sent = 0;
    // The kinds are drawn at random, so only the total is fixed. A group's counter starts at
    // firstTag and grows by one for each creature sent, so the difference is the number sent.
    for (int group = 1; group <= FishCreatureKind::kGroups; ++group)
        sent += game()->tagCounter(group) - FishCreatureKind::firstTag(group);
    EXPECT_EQ(sent, 5);
    EXPECT_EQ(game()->clockLabel()->string(), "100");
    EXPECT_EQ(game()->levelLabel()->string(), "Level 4");
    EXPECT_EQ(game()->timeLeft(), 100);
    ASSERT_NE(game()->settingsOverlay(), nullptr);
    EXPECT_TRUE(game()->settingsOverlay()->isVisible());
    EXPECT_FALSE(game()->board().isShown());
    EXPECT_TRUE(game()->jumpArc()->isVisible());
    for (int group = 1; group <= 5; ++group) EXPECT_FALSE(game()->jumpFish(group)->isVisible());
    // The first tick comes at 1 s: at 0.95 s nothing has changed, at 1.05 s timeLeft is 99 and the
    // voice has been started.
    stage().advance(0.95f);
    EXPECT_EQ(game()->clockLabel()->string(), "100") << "until the first tick";
    EXPECT_EQ(effectCount("you need to pass the fish from the ring.ogg"), 0u);
    stage().advance(0.1f);
    EXPECT_EQ(effectCount("you need to pass the fish from the ring.ogg"), 1u);
    EXPECT_EQ(game()->timeLeft(), 99);
}

TEST_F(FishScene, SentCreaturesStartOnTheSideTheySwimFrom) {
    // A fixed seed makes the 200 draws the same on each run.
    start({.seed = 3});
    quietPond();
    for (int i = 0; i < 200; ++i) {
        const FishPick::Sending sending = FishPick::drawSending();
        const FishCreatureKind& kind = FishCreatureKind::forDraw(sending.kind);
        // Kinds marked Either may come from both sides, so just the one-way kinds are tied to a
        // direction.
        if (kind.way != FishCreatureKind::Way::Either) {
            ASSERT_EQ(sending.swimsRight, kind.way == FishCreatureKind::Way::Right)
                << "kind " << sending.kind;
        }
        ASSERT_FLOAT_EQ(sending.from.x, sending.swimsRight ? -485 : 1485);
        ASSERT_GE(sending.from.y, 100);
        ASSERT_LT(sending.from.y, 330);
        ASSERT_GE(sending.swimSeconds, 20);
        ASSERT_LE(sending.swimSeconds, 40);
        TiqImage* creature = game()->sendCreature(sending);
        ASSERT_NE(creature, nullptr);
        ASSERT_NE(creature->actionByTag(sending.swimsRight ? FishPick::kRightSwim : FishPick::kLeftSwim),
                  nullptr);
        ASSERT_FLOAT_EQ(creature->anchorPoint().x, sending.swimsRight ? 1 : 0) << "its x is its head";
        // Whole-number division drops the running number: 30007 would give group 3. quietPond
        // counts on the same scheme when it removes children tagged 10000 or more.
        ASSERT_EQ(creature->tag() / 10000, kind.group);
    }
}

TEST_F(FishScene, TheRemovalPassTakesEveryCreatureThatLeftThePond) {
    start();
    quietPond();
    TiqImage* fish = send(0, -400, false, 200, 1);
    TiqImage* crab = send(FishCreatureKind::kCrab, -400, false, 200, 1);
    TiqImage* star = send(FishCreatureKind::kStarfish, 1400, true, 200, 1);
    TiqImage* swimming = send(FishCreatureKind::kSnake, -485, true, 200, 30);
    // Read the tags now: the removal pass can destroy these nodes, and their pointers must not be
    // used after the advance.
    const int fishTag = fish->tag(), crabTag = crab->tag(), starTag = star->tag(), swimmingTag = swimming->tag();
    stage().advance(4);
    EXPECT_EQ(game()->childByTag(fishTag), nullptr);
    EXPECT_EQ(game()->childByTag(crabTag), nullptr);
    EXPECT_EQ(game()->childByTag(starTag), nullptr);
    EXPECT_NE(game()->childByTag(swimmingTag), nullptr) << "still in the pond";
    EXPECT_EQ(game()->groupStart(1), fishTag + 1) << "the scan skips what was removed";
    EXPECT_EQ(game()->groupStart(FishCreatureKind::kTimeGivers), starTag + 1);
}

// The pond sends a creature every 3 s for as long as the scene runs, the board up or not: what is
// on the layer stays as many as swim at once.
TEST_F(FishScene, ALongStayKeepsTheLayerFromFillingUp) {
    start({.seed = 11});
    std::size_t fewest = 100000, most = 0;
    for (int sample = 0; sample < 20; ++sample) {
        stage().advance(30);
        // Samples 0 to 3 end at 120 s, beyond the longest swim of 40 s and the end of the clock at
        // about 101 s, so each counted sample has the board up and a settled pond.
        if (sample < 4) continue;  // the first creatures are still swimming
        fewest = std::min(fewest, game()->children().size());
        most = std::max(most, game()->children().size());
    }
    EXPECT_TRUE(game()->board().isShown()) << "the level should have ended";
    // Between the first counted sample at 150 s and the last at 600 s about 150 creatures are
    // sent, one every 3 s. Without removal the count would climb by that many, far past 12.
    EXPECT_LE(most - fewest, 12u) << "from " << fewest << " to " << most << " nodes";
}

TEST_F(FishScene, TheClockRunsOutOnItsTickThatShowsNaught) {
    start({.level = 4});
    quietPond();
    // After 100 ticks timeLeft is 0 while the label still reads 1, because the label runs one
    // behind. The board waits for the 101st tick, which writes 0.
    ASSERT_NO_FATAL_FAILURE(runClockTo(100));
    EXPECT_EQ(game()->clockLabel()->string(), "1");
    EXPECT_FALSE(game()->isGameOver());
    stage().advance(1.0f);
    ASSERT_TRUE(game()->isGameOver());
    EXPECT_EQ(game()->clockLabel()->string(), "0");
    EXPECT_TRUE(game()->board().isShown());
    EXPECT_EQ(game()->board().title()->string(), "Level Failed");
    EXPECT_EQ(effectCount("fish_level fail pop up.ogg"), 1u);
    EXPECT_EQ(Fish_Level, 1);
    EXPECT_TRUE(game()->board().replay()->fetchEnable());
    EXPECT_FALSE(game()->board().next()->fetchEnable());
    EXPECT_FALSE(game()->settingsOverlay()->isVisible());
    EXPECT_FALSE(game()->isTouchEnabled());
    // The hit areas have been moved far off to the right, out of reach of the swimming creatures.
    EXPECT_GT(game()->reel().leftHitArea()->positionX(), 100000) << "nothing is judged behind the board";
}

struct CaptionCase {
    const char* language;
    const char* failed;
    const char* completed;
    const char* level;  // the level plate at level 1
};

class Captions : public FishScene, public testing::WithParamInterface<CaptionCase> {};

TEST_P(Captions, TheLevelPlateAndTheBoardTitleAreInTheDevicesLanguage) {
    const CaptionCase& c = GetParam();
    start({.language = c.language});
    quietPond();
    EXPECT_EQ(game()->levelLabel()->string(), c.level);
    ASSERT_NO_FATAL_FAILURE(runOutOfTime());
    EXPECT_EQ(game()->board().title()->string(), c.failed);
    // A fresh scene for the other title: the first is over and takes no more touches.
    start({.language = c.language});
    quietPond();
    ASSERT_NO_FATAL_FAILURE(lowerRing());
    for (int group = 1; group <= 5; ++group) ASSERT_TRUE(catchFishOf(group));
    waitForTheRainbow();
    ASSERT_TRUE(game()->isLevelComplete());
    EXPECT_EQ(game()->board().title()->string(), c.completed);
}

INSTANTIATE_TEST_SUITE_P(Languages, Captions,
                         testing::Values(CaptionCase{"zh", "級失敗", "完成程度", "关卡 1"},
                                         CaptionCase{"fr", "Échec niveau", "Terminé niveau", "Niveau 1"},
                                         CaptionCase{"es", "Nivel de Error", "Nivel completado", "Nivel 1"},
                                         CaptionCase{"ru", "Уровень \n Не удалось", "Уровень завершен", "Уровень 1"},
                                         CaptionCase{"ja", "レベルの失敗", "レベル完了", "レベル 1"},
                                         CaptionCase{"ar", "فشل المستوى", "اكتمال المستوى", "المستوى 1"},
                                         CaptionCase{"en", "Level Failed", "Level Completed", "Level 1"},
                                         // "af" and "be" stand where the device list puts 1 and 3.
                                         CaptionCase{"af", "Level Failed", "Level Completed", "Level 1"},
                                         CaptionCase{"be", "Level Failed", "Level Completed", "Level 1"}),
                         [](const testing::TestParamInfo<CaptionCase>& info) {
                             return std::string(info.param.language);
                         });

TEST_F(FishScene, CrabsAndStarfishAreAnnouncedSevenSecondsLater) {
    start();
    quietPond();
    // The ring stays up throughout, so the announcement is due to the sending alone, not to a
    // catch.
    send(FishCreatureKind::kCrab, 1485, false, 300, 30);
    stage().advance(6.9f);
    EXPECT_EQ(effectCount("if you pass the crab from the ring your time will decrease.ogg"), 0u);
    stage().advance(0.2f);
    EXPECT_EQ(effectCount("if you pass the crab from the ring your time will decrease.ogg"), 1u);
    EXPECT_TRUE(game()->isCrabAnnounced());
    // The crab flag is set by now, which selects the short warning. The snake sent with it must
    // not add a second one.
    send(FishCreatureKind::kCrab, 1485, false, 300, 30);
    send(FishCreatureKind::kSnake, -485, true, 300, 30);
    stage().advance(7.1f);
    EXPECT_EQ(effectCount("watch there is a crab.ogg"), 1u) << "the second crab gets the short warning";
    send(FishCreatureKind::kStarfish, 1485, false, 300, 30);
    stage().advance(7.1f);
    EXPECT_EQ(effectCount("aha the star fish.ogg"), 1u);
    EXPECT_EQ(effectCount("if you pass the crab from the ring your time will decrease.ogg"), 1u);
}

TEST_F(FishScene, NoAnnouncementIsHeardOverTheBoard) {
    start();
    quietPond();
    // Three ticks remain before the 101st, so the board is up after about 3 s, and the
    // announcements due 7 s after sending fall behind it. The 8 s advance runs past both moments.
    ASSERT_NO_FATAL_FAILURE(runClockTo(98));
    send(FishCreatureKind::kCrab, 1485, false, 300, 30);
    send(FishCreatureKind::kStarfish, 1485, false, 300, 30);
    stage().advance(8);
    ASSERT_TRUE(game()->isGameOver());
    EXPECT_EQ(effectCount("if you pass the crab from the ring your time will decrease.ogg"), 0u);
    EXPECT_EQ(effectCount("aha the star fish.ogg"), 0u);
}

struct ShortcutCase {
    const char* name;
    platform::Vec2 at;
    bool basketballBuilt;
    enum { Hub, Basketball, Stay } leadsTo;
};

class Shortcuts : public FishScene, public testing::WithParamInterface<ShortcutCase> {};

TEST_P(Shortcuts, LeadThroughAOneAndAHalfSecondTileFade) {
    const ShortcutCase& c = GetParam();
    start();
    // The registry is static, so each case sets the entry itself rather than relying on what
    // another test left there.
    GameRegistry::setFactory(GameId::Basketball, c.basketballBuilt
                                                     ? GameRegistry::SceneFactory(&StandInGame::scene)
                                                     : nullptr);
    FishPick* played = game();
    tap(c.at);
    // The corner shortcuts play the .mp3 click, while the board's buttons play the .ogg one.
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    stage().advance(1.3f);
    EXPECT_EQ(stage().runningLayer<HelloWorld>(), nullptr) << "still fading";
    stage().advance(0.4f);
    switch (c.leadsTo) {
        case ShortcutCase::Hub:
            EXPECT_NE(stage().runningLayer<HelloWorld>(), nullptr);
            break;
        case ShortcutCase::Basketball:
            EXPECT_NE(stage().runningLayer<StandInGame>(), nullptr);
            break;
        case ShortcutCase::Stay:
            EXPECT_EQ(game(), played);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Corners, Shortcuts,
    testing::Values(ShortcutCase{"MenuToTheHub", kMenuShortcut, false, ShortcutCase::Hub},
                    ShortcutCase{"NextToBasketball", kNextShortcut, true, ShortcutCase::Basketball},
                    ShortcutCase{"NextWithoutBasketball", kNextShortcut, false, ShortcutCase::Stay}),
    [](const testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

// The parameter is true when the clock runs out first, so Back is pressed with the failed board
// up.
class BackKey : public FishScene, public testing::WithParamInterface<bool> {};

TEST_P(BackKey, StopsTheSoundsAndGoesToTheHubAtOnce) {
    start();
    if (GetParam()) {
        ASSERT_NO_FATAL_FAILURE(runOutOfTime());
    }
    stage().pressBack();
    EXPECT_GE(stage().eventsOfType("effects-stop-all").size(), 1u);
    // Read without advancing the stage, so a fade like the one of the shortcuts would fail here.
    EXPECT_NE(stage().runningLayer<HelloWorld>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(DuringPlayAndAfter, BackKey, testing::Bool());

}  // namespace
}  // namespace fishtest
