// Transitions: what each kind shows part-way, and how the director hands over when one ends.
#include "RenderTestSupport.h"

#include "platform/director/TransitionKinds.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"

namespace render_test {
namespace {

using platform::Director;
using platform::Scene;
using platform::TransitionKinds;
using platform::TransitionScene;
using platform::Vec2;

Scene* colourScene(Color4B colour) {
    Scene* scene = Scene::create();
    scene->addChild(platform::LayerColor::create(colour));
    return scene;
}

// Green with a blue block off the centre: a new scene shown moved, turned or scaled shows it.
Scene* markedScene() {
    Scene* scene = colourScene(kGreen);
    platform::LayerColor* block = platform::LayerColor::create(kBlue, 100, 80);
    block->setPosition({300, 40});
    scene->addChild(block);
    return scene;
}

class TransitionTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Director& director = Director::shared();
        director.setFrameSize({480, 320});
        director.setDesignResolutionSize(480, 320, platform::ResolutionPolicy::NoBorder);
        director.runWithScene(colourScene(kRed));
        director.mainLoop(1.0f / 60);
    }

    void runOldScene() {
        Director::shared().replaceScene(colourScene(kRed));
        Director::shared().mainLoop(1.0f / 60);
    }

    // Starts the kind into a green scene and shows it frozen at the progress.
    TransitionScene* startFrozen(int kind, float progress) {
        TransitionScene* transition = TransitionKinds::create(kind, 1.0f, colourScene(kGreen));
        EXPECT_NE(transition, nullptr) << kind;
        if (!transition) return nullptr;
        transition->freezeAt(progress);
        Director::shared().replaceScene(transition);
        Director::shared().mainLoop(1.0f / 60);
        draw(Director::shared().runningScene());
        return transition;
    }

    std::vector<Color4B> framePixels() {
        std::vector<Color4B> pixels;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 480; ++x) pixels.push_back(renderer_->pixel(x, y));
        return pixels;
    }

    // The pixels of a frame that match no pixel of the reference at or next to their place. A picture
    // shown through a canvas may be resampled a pixel off along its edges; anything moved, turned,
    // scaled or left over shows.
    static int pixelsAwayFrom(const std::vector<Color4B>& frame, const std::vector<Color4B>& reference) {
        int away = 0;
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 480; ++x) {
                bool matched = false;
                for (int dy = -1; dy <= 1 && !matched; ++dy) {
                    for (int dx = -1; dx <= 1 && !matched; ++dx) {
                        const int nx = std::clamp(x + dx, 0, 479), ny = std::clamp(y + dy, 0, 319);
                        matched = near(frame[y * 480 + x], reference[ny * 480 + nx]);
                    }
                }
                away += !matched;
            }
        }
        return away;
    }

    // What a point shows: the old scene (red), the new one (green), black, or a mix.
    char whoIsAt(Vec2 p) {
        Color4B c = at(p.x, p.y);
        if (c.r > 150 && c.g < 60) return 'o';
        if (c.g > 150 && c.r < 60) return 'n';
        if (c.r < 30 && c.g < 30) return 'k';
        return '?';
    }
};

struct KindCase {
    int kind;
    float progress;
    std::vector<std::pair<Vec2, char>> expected;  // 'o' old scene, 'n' new scene, 'k' black
};

class TransitionKindTest : public TransitionTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TransitionKindTest, ShowsBothScenesWhereItsKindSays) {
    const KindCase& c = GetParam();
    ASSERT_NE(startFrozen(c.kind, c.progress), nullptr);
    for (auto [point, who] : c.expected) {
        EXPECT_EQ(whoIsAt(point), who) << TransitionKinds::name(c.kind) << " at " << c.progress << ", point ("
                                       << point.x << ", " << point.y << ") shows " << describe(at(point.x, point.y));
    }
}

const Vec2 kCentre{240, 160}, kLeft{60, 160}, kRight{420, 160}, kTop{240, 300}, kBottom{240, 20};
const Vec2 kTopRight{460, 300}, kBottomLeft{20, 20}, kCorner{8, 8};

INSTANTIATE_TEST_SUITE_P(
    Kinds, TransitionKindTest,
    ::testing::Values(
        KindCase{1, 0.75f, {{kCentre, '?'}}},  // half dark new scene: neither plain colour
        KindCase{2, 0.5f, {{kTopRight, 'n'}, {kBottomLeft, 'o'}}},
        KindCase{3, 0.5f, {{kTop, 'n'}, {kBottom, 'o'}}},
        KindCase{4, 0.5f, {{kTopRight, 'o'}, {kBottomLeft, 'n'}}},
        KindCase{5, 0.5f, {{kTop, 'o'}, {kBottom, 'n'}}},
        KindCase{6, 0.25f, {{kCentre, 'o'}, {{4, 160}, 'k'}}},
        KindCase{7, 0.25f, {{kCentre, 'o'}, {{4, 160}, 'k'}}},
        KindCase{7, 0.75f, {{kCentre, 'n'}, {{476, 160}, 'k'}}},
        KindCase{8, 0.75f, {{kCentre, 'n'}, {{240, 316}, 'k'}}},
        KindCase{9, 0.125f, {{kCentre, 'o'}, {kCorner, 'k'}}},
        KindCase{9, 0.875f, {{kCentre, 'n'}, {kCorner, 'k'}}},
        KindCase{10, 0.5f, {{kBottom, 'n'}, {kTop, 'o'}}},
        KindCase{11, 0.5f, {{kLeft, 'n'}, {kRight, 'o'}}},
        KindCase{12, 0.5f, {{kLeft, 'o'}, {kRight, 'n'}}},
        KindCase{13, 0.5f, {{kTop, 'n'}, {kBottom, 'o'}}},
        KindCase{14, 0.5f, {{kRight, 'n'}, {{100, 160}, 'o'}}},
        KindCase{15, 0.5f, {{kCentre, 'o'}, {kCorner, 'o'}}},
        KindCase{16, 0.5f, {{kLeft, 'n'}, {kRight, 'o'}}},
        KindCase{17, 0.5f, {{kCentre, 'n'}, {kCorner, 'o'}}},
        KindCase{18, 0.5f, {{kCentre, 'o'}, {kCorner, 'n'}}},
        KindCase{19, 0.5f, {{kRight, 'o'}, {kLeft, 'n'}}},
        KindCase{20, 0.5f, {{kRight, 'n'}, {kLeft, 'o'}}},
        KindCase{21, 0.5f, {{kBottom, 'n'}, {kTop, 'o'}}},
        KindCase{22, 0.25f, {{kCentre, 'o'}, {kCorner, 'k'}}},
        KindCase{22, 0.75f, {{kCentre, 'n'}, {kCorner, 'k'}}},
        KindCase{23, 0.5f, {{{100, 160}, 'n'}, {{300, 170}, 'o'}, {{470, 310}, 'k'}}},
        KindCase{24, 0.5f, {{kBottom, 'n'}, {kTop, 'o'}}},
        KindCase{25, 0.5f, {{kLeft, 'n'}, {kRight, 'o'}}},
        KindCase{26, 0.5f, {{kLeft, 'o'}, {kRight, 'n'}}},
        KindCase{27, 0.5f, {{kTop, 'n'}, {kBottom, 'o'}}},
        KindCase{28, 0.5f, {{{80, 40}, 'n'}, {{80, 200}, 'o'}, {{240, 280}, 'n'}, {{240, 120}, 'o'}}},
        KindCase{29, 0.5f, {{{40, 50}, 'n'}, {{200, 50}, 'o'}, {{440, 160}, 'n'}, {{280, 160}, 'o'}}},
        KindCase{31, 0.25f, {{kCentre, 'o'}, {kCorner, 'k'}}},
        KindCase{32, 0.75f, {{kCentre, 'n'}, {kCorner, 'k'}}},
        KindCase{33, 0.25f, {{kCentre, 'o'}, {kCorner, 'k'}}}),
    [](const auto& info) {
        return std::string(TransitionKinds::name(info.param.kind)) + "_" +
               std::to_string(static_cast<int>(info.param.progress * 1000));
    });

// A banner squeezes every scene shown to the lower part of the window (scale Y and a bottom
// anchor); a transition shown meanwhile carries the squeeze itself, and its effect must show
// squeezed alike: what the full-height effect shows at (x, y) appears at (x, 0.91 y), and the band
// above stays empty, in every kind.
TEST_F(TransitionTest, EveryKindShowsItsEffectSqueezedWithTheTransition) {
    constexpr float kSqueeze = 0.91f;
    for (int kind = 0; kind < TransitionKinds::kCount; ++kind) {
        SCOPED_TRACE(TransitionKinds::name(kind));
        runOldScene();
        ASSERT_NE(startFrozen(kind, 0.5f), nullptr);
        std::vector<std::pair<Vec2, char>> full;
        for (float y = 20; y < 320; y += 40) {
            for (float x = 20; x < 480; x += 40) {
                const char who = whoIsAt({x, y});
                // Only points well inside one area: the squeeze moves edges by a pixel or so.
                bool plain = true;
                for (Vec2 d : {Vec2(-4, 0), Vec2(4, 0), Vec2(0, -4), Vec2(0, 4)})
                    plain = plain && whoIsAt({x + d.x, y + d.y}) == who;
                if (plain) full.emplace_back(Vec2(x, y), who);
            }
        }
        runOldScene();
        TransitionScene* squeezed = startFrozen(kind, 0.5f);
        ASSERT_NE(squeezed, nullptr);
        squeezed->setAnchorPoint({0.5f, 0});
        squeezed->setScaleY(kSqueeze);
        draw(squeezed);
        int moved = 0;
        for (auto [point, who] : full) moved += whoIsAt({point.x, point.y * kSqueeze}) != who;
        EXPECT_EQ(moved, 0) << "of " << full.size() << " points";
        // Nothing of the effect shows above the squeeze, unless it moves a scene up out of the
        // window (move in from the top, slides from the bottom and top, split columns).
        const bool movesUpAndOut = kind == 13 || kind == 24 || kind == 27 || kind == 28;
        for (float x = 10; x < 480 && !movesUpAndOut; x += 40)
            EXPECT_EQ(whoIsAt({x, 310}), 'k') << "above the squeeze at x " << x;
    }
}

// Every kind's effect ends, at progress 1, on its new scene in place with nothing of the old one left,
// so that the hand-over to the new scene shows no jump; and once the time is up the director runs the
// new scene and the old one has left.
TEST_F(TransitionTest, EveryKindEndsOnItsNewSceneInPlace) {
    Director& director = Director::shared();
    for (int kind = 0; kind < TransitionKinds::kCount; ++kind) {
        SCOPED_TRACE(TransitionKinds::name(kind));
        runOldScene();
        Scene* next = markedScene();
        TransitionScene* frozen = TransitionKinds::create(kind, 1.0f, next);
        ASSERT_NE(frozen, nullptr);
        frozen->freezeAt(1);
        director.replaceScene(frozen);
        director.mainLoop(1.0f / 60);
        draw(frozen);
        const std::vector<Color4B> end = framePixels();
        draw(next);
        const std::vector<Color4B> alone = framePixels();
        EXPECT_EQ(pixelsAwayFrom(end, alone), 0) << "pixels of the end differ from the new scene's own";

        runOldScene();
        platform::RefPtr<Scene> old(director.runningScene());
        next = markedScene();
        director.replaceScene(TransitionKinds::create(kind, 0.5f, next));
        for (int frame = 0; frame < 40 && director.runningScene() != next; ++frame) director.mainLoop(1.0f / 60);
        ASSERT_EQ(director.runningScene(), next);
        EXPECT_TRUE(next->isRunning());
        EXPECT_FALSE(old->isRunning());
    }
}

TEST_F(TransitionTest, CrossFadeMixesTheTwoScenes) {
    startFrozen(0, 0.5f);
    EXPECT_TRUE(near(at(240, 160), {128, 127, 0, 255}, 4)) << describe(at(240, 160));
}

TEST_F(TransitionTest, TurnOffTilesSwitchesOffAboutTheRightShare) {
    startFrozen(30, 0.5f);
    int old = 0;
    int total = 0;
    for (float y = 10; y < 320; y += 20) {
        for (float x = 10; x < 480; x += 20) {
            old += whoIsAt({x, y}) == 'o';
            ++total;
        }
    }
    EXPECT_NEAR(static_cast<float>(old) / total, 0.5f, 0.08f);
}

TEST_F(TransitionTest, EveryKindCanBeBuiltAndOutsideKindsCannot) {
    for (int kind = 0; kind < TransitionKinds::kCount; ++kind) {
        EXPECT_NE(TransitionKinds::create(kind, 0.5f, colourScene(kGreen)), nullptr) << kind;
        EXPECT_STRNE(TransitionKinds::name(kind), "");
    }
    EXPECT_EQ(TransitionKinds::create(34, 0.5f, colourScene(kGreen)), nullptr);
    EXPECT_EQ(TransitionKinds::create(-1, 0.5f, colourScene(kGreen)), nullptr);
}

TEST_F(TransitionTest, DirectorRunsTheNewSceneWhenItEndsAndTouchesWaitMeanwhile) {
    Director& director = Director::shared();
    Scene* old = director.runningScene();
    Scene* next = colourScene(kGreen);
    std::vector<std::string> handedOver;
    director.setSceneHandOverHook([&](Scene* incoming, Scene*, platform::SceneChange) {
        handedOver.push_back(incoming == next ? "scene" : incoming->isTransition() ? "transition" : "other");
    });
    director.replaceScene(TransitionKinds::create(11, 0.5f, next));
    director.mainLoop(1.0f / 60);
    ASSERT_TRUE(director.runningScene()->isTransition());
    EXPECT_FALSE(director.touchDispatcher()->isEnabled());
    EXPECT_TRUE(old->isRunning());
    EXPECT_TRUE(next->isRunning());
    for (int i = 0; i < 40 && director.runningScene() != next; ++i) director.mainLoop(1.0f / 60);
    EXPECT_EQ(director.runningScene(), next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_TRUE(director.touchDispatcher()->isEnabled());
    EXPECT_EQ(handedOver, (std::vector<std::string>{"transition", "scene"}));
    draw(director.runningScene());
    EXPECT_EQ(whoIsAt(kCentre), 'n');
}

TEST_F(TransitionTest, ASceneChangeDuringTheTransitionWinsAndBothOthersLeave) {
    Director& director = Director::shared();
    Scene* old = director.runningScene();
    old->retain();
    Scene* next = colourScene(kGreen);
    next->retain();
    director.replaceScene(TransitionKinds::create(11, 1.0f, next));
    director.mainLoop(1.0f / 60);
    Scene* other = colourScene(kBlue);
    director.replaceScene(other);  // e.g. the Back key while the transition plays
    director.mainLoop(1.0f / 60);
    EXPECT_EQ(director.runningScene(), other);
    EXPECT_TRUE(other->isRunning());
    EXPECT_FALSE(old->isRunning());
    EXPECT_FALSE(next->isRunning());
    EXPECT_TRUE(director.touchDispatcher()->isEnabled());
    for (int i = 0; i < 90; ++i) director.mainLoop(1.0f / 60);
    EXPECT_EQ(director.runningScene(), other);  // the abandoned transition never hands over
    old->release();
    next->release();
}

} // namespace
} // namespace render_test
