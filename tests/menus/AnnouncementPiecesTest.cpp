// The touch ripple and the "Level N" / "Level Up" label pair of the duck, egg and teddy games.

#include <string>

#include <gtest/gtest.h>

#include "menus/LevelLabelPair.h"
#include "menus/PieceHostGame.h"
#include "menus/TouchRipple.h"
#include "platform/scene/Label.h"
#include "toolkit/TiqImage.h"

using shelltest::AppStage;

namespace {

// The showHost callbacks capture nothing, so the pieces they build live at namespace scope where
// the test bodies can reach them. They outlive the stage of one test, so a test has to assign a
// new piece before it uses one.
TouchRipple ripple;
LevelLabelPair pair;
// The mean of the two screen scales: 480/1024 is 0.46875 and 320/768 is about 0.41667, which gives
// about 0.4427. Label scales below are checked against it.
constexpr float kAverage = (480.0f / 1024 + 320.0f / 768) / 2;

}  // namespace

TEST(TouchRipple, PlaysItsFourPicturesOnceWhereTouched) {
    AppStage stage;
    menustest::showHost(*stage, [](PieceHostGame& g) { ripple = TouchRipple(&g, 50, kAverage); });
    // Until showAt places it, the ripple waits beyond x = 1000, well outside the 480 points of the
    // screen width.
    EXPECT_GT(ripple.sprite()->positionX(), 1000);
    ripple.showAt({100, 80});
    EXPECT_FLOAT_EQ(ripple.sprite()->positionX(), 100);
    std::vector<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        stage->frame();
        std::string picture = menustest::pictureOf(ripple.sprite());
        // Only a change of picture is recorded, so a picture held for several frames counts once.
        // A second round within the 20 frames would add a fifth entry.
        if (seen.empty() || seen.back() != picture) seen.push_back(picture);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Touch_1.png", "Touch_2.png", "Touch_3.png", "Touch_4.png"}));
}

TEST(LevelLabelPair, AnAnnouncementPopsUpHoldsThenFadesShrinksAndFlies) {
    struct Case {
        const char* name;
        LevelLabelPair::Flight flight;
        float endScale;
        bool flies;
    } cases[] = {{"in place", LevelLabelPair::fadeInPlace(), 0.5f, false},
                 {"to the level label", LevelLabelPair::flyTo({128, 133}, {130, 135}), 0.3f, true}};
    // A new stage and pair for each flight, because the checks below expect labels that still have
    // scale 0 and opacity 0.
    for (const Case& c : cases) {
        AppStage stage;
        menustest::showHost(*stage, [](PieceHostGame& g) { pair = LevelLabelPair(&g, "Level Up", "impact", 150, 55, kAverage); });
        platform::Label* white = pair.labels().text();
        EXPECT_EQ(white->scaleX(), 0);
        EXPECT_EQ(white->opacity(), 0);
        pair.announce("Level 2", c.flight);
        stage->frame();
        EXPECT_EQ(pair.labels().shadow()->string(), "Level 2");
        EXPECT_EQ(white->opacity(), 255) << c.name;
        EXPECT_FLOAT_EQ(white->scaleX(), kAverage);
        // The time runs past the hold plus the closing animation. The end scale is relative to the
        // normal one: 0.5 * 0.4427 is about 0.221 in place, 0.3 * 0.4427 about 0.133 in flight.
        stage->advance(c.flight.holdSeconds + 1.2f);
        EXPECT_EQ(white->opacity(), 0) << c.name;
        EXPECT_NEAR(white->scaleX(), c.endScale * kAverage, 1e-4) << c.name;
        // The white label must land on the second point given to flyTo, not the first. In place,
        // it must stay away from that x.
        const platform::Vec2 target = stage->referenceToPoint(130, 135);
        EXPECT_EQ(std::abs(white->positionX() - target.x) < 0.5f, c.flies) << c.name;
    }
}

TEST(LevelLabelPair, GameOverStaysUpUntilTheBoardShrinksItAway) {
    AppStage stage;
    menustest::showHost(*stage, [](PieceHostGame& g) { pair = LevelLabelPair(&g, "Level Up", "impact", 150, 55, kAverage); });
    pair.hold("Game Over");
    stage->advance(3);
    EXPECT_EQ(pair.labels().string(), "Game Over");
    EXPECT_EQ(pair.labels().text()->opacity(), 255);
    EXPECT_FLOAT_EQ(pair.labels().shadow()->scaleY(), kAverage);
    pair.shrinkAway();
    stage->advance(0.6f);
    EXPECT_EQ(pair.labels().text()->scaleX(), 0);
}
