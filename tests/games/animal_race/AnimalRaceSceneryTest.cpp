// The scenery strips and track pieces stream to the right with the child's speed and wrap round, so
// that the window stays covered however long and fast the race runs; opponents ahead stay in view.

#include <algorithm>
#include <vector>

#include "AnimalRaceTestSupport.h"
#include "platform/director/Director.h"

namespace racetest {
namespace {

class RaceScenery : public RaceFixture {
protected:
    // True when the pieces together cover the window's width (points).
    static bool coverWindow(std::vector<const TiqImage*> pieces) {
        const float width = platform::Director::shared().winSize().width;
        std::sort(pieces.begin(), pieces.end(),
                  [](const TiqImage* a, const TiqImage* b) { return a->boundingBox().minX() < b->boundingBox().minX(); });
        float covered = 0;
        for (const TiqImage* piece : pieces) {
            const platform::Rect box = piece->boundingBox();
            if (box.minX() > covered + 1) break;
            covered = std::max(covered, box.maxX());
        }
        return covered >= width - 1;
    }
    bool stripsCover() const { return coverWindow({game()->strip(0), game()->strip(1), game()->strip(2), game()->strip(3)}); }
    bool trackCovers(int row) const {
        return coverWindow({game()->trackPiece(row, 0), game()->trackPiece(row, 1), game()->trackPiece(row, 2)});
    }
};

TEST_F(RaceScenery, StripsAndTrackStartJoinedAndStandWhileTheSpeedIsZero) {
    start();
    EXPECT_TRUE(stripsCover());
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(trackCovers(row)) << "row " << row;
    EXPECT_TRUE(game()->strip(1)->isFlipX());
    EXPECT_FALSE(game()->strip(2)->isFlipX());
    EXPECT_TRUE(game()->strip(3)->isFlipX());
    const float x = game()->strip(0)->positionX();
    stage().advance(3);
    EXPECT_FLOAT_EQ(game()->strip(0)->positionX(), x);
}

TEST_F(RaceScenery, TheWindowStaysCoveredOverALongFastRace) {
    for (float s : {1.0f, 4.0f, 10.0f}) {
        startRaceAt(1, 2);
        const float x = game()->strip(0)->positionX();
        int wraps = 0;
        float last = x;
        for (int second = 0; second < 45; ++second) {
            userSpeed() = s;
            for (int frame = 0; frame < 60; ++frame) {
                stage().frame();
                if (game()->strip(0)->positionX() < last) ++wraps;
                last = game()->strip(0)->positionX();
            }
            ASSERT_TRUE(stripsCover()) << "speed " << s << " after " << second + 1 << " s";
            for (int row = 0; row < 4; ++row)
                ASSERT_TRUE(trackCovers(row)) << "speed " << s << " row " << row << " after " << second + 1 << " s";
            if (game()->isFinished()) break;
        }
        if (s >= 4) {
            EXPECT_GT(wraps, 0) << "speed " << s;
        }
    }
}

// The child never speeds up, so every opponent runs ahead, to the left, for the whole race: each
// stays whole inside the window, leading at its left edge.
TEST_F(RaceScenery, OpponentsAheadStayInsideTheWindowsLeftEdge) {
    startRaceAt(2, 2);
    float leftmost = 1e9f;
    for (int frame = 0; frame < 200 * 60 && !game()->isFinished(); ++frame) {
        stage().frame();
        for (int animal = 1; animal <= 5; ++animal) {
            if (animal == game()->user()) continue;
            const float left = game()->runner(animal)->boundingBox().minX();
            leftmost = std::min(leftmost, left);
            ASSERT_GE(left, -0.01f) << "animal " << animal << " left the window at frame " << frame;
        }
    }
    EXPECT_TRUE(game()->isFinished());
    EXPECT_LT(leftmost, 5) << "the opponents never came near the edge";
}

}  // namespace
}  // namespace racetest
