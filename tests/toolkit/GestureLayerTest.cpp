// The gesture layer: swipes, taps, double taps and long taps from raw touches.

#include <cmath>

#include "ToolkitTestSupport.h"
#include "platform/input/Touch.h"
#include "toolkit/XTLayer.h"

using namespace toolkit_test;
using platform::Vec2;

namespace {

// Records what the gesture layer makes of raw touches: XTLayer receives the touches, decides on a
// gesture as time passes and calls the matching hook, which here counts the call and keeps its
// values. The tests send touches through the stage or straight to the layer, let frames run so
// that time limits can expire, and then read the counters.
class GestureRecorder : public XTLayer {
public:
    static GestureRecorder* create() {
        auto* layer = new GestureRecorder();
        layer->init();
        layer->autorelease();
        return layer;
    }
    // Both forms of the began and ended hooks leave a name, so a test can check that the point
    // form comes before the set form.
    void xtTouchesBegan(Vec2) override { hooks.push_back("began"); }
    void xtTouchesBegan(const std::vector<platform::Touch*>&) override { hooks.push_back("began-set"); }
    void xtTouchesEnded(Vec2) override { hooks.push_back("ended"); }
    void xtTouchesEnded(const std::vector<platform::Touch*>&) override { hooks.push_back("ended-set"); }
    void xtTapGesture(Vec2 p) override {
        ++taps;
        lastTap = p;
    }
    void xtDoubleTapGesture(Vec2) override { ++doubleTaps; }
    void xtLongTapGesture(Vec2) override { ++longTaps; }
    void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override {
        ++swipes;
        lastDirection = direction;
        lastDistance = distance;
        lastSpeed = speed;
    }

    std::vector<std::string> hooks;
    int taps = 0, doubleTaps = 0, longTaps = 0, swipes = 0;
    XTTouchDirection lastDirection = XTTouchDirectionRight;
    float lastDistance = 0, lastSpeed = 0;
    Vec2 lastTap;
};

class GestureLayer : public ToolkitStage {
protected:
    // The base set-up comes first because it provides scene_. The layer joins the scene so that
    // the stage's touches and frames reach it.
    void SetUp() override {
        ToolkitStage::SetUp();
        gestures_ = GestureRecorder::create();
        scene_->addChild(gestures_);
    }
    // Touches handed to the layer directly, at exact points; the stage's frames pass the time.
    void directDown(Vec2 p) { gestures_->touchesBegan({touchAt(p)}); }
    void directUp(Vec2 p) { gestures_->touchesEnded({touchAt(p)}); }
    // Down and up carry the same touch id, 1, as for a single finger.
    platform::Touch* touchAt(Vec2 p) { return platform::Touch::create(1, p, p * 2); }

    GestureRecorder* gestures_ = nullptr;
};

// From 400 to 208 is 192 points, 40 % of the 480 wide stage. The drag must give a swipe and no
// tap, even after the extra 0.3 s in which a late tap would be reported.
TEST_F(GestureLayer, AFastDragOfFortyPerCentLeftIsASwipe) {
    stage_.drag(refX(400), refY(160), refX(208), refY(160), 0.25f);
    stage_.advance(0.3f);
    EXPECT_EQ(gestures_->swipes, 1);
    EXPECT_EQ(gestures_->lastDirection, XTLayer::XTTouchDirectionLeft);
    EXPECT_NEAR(gestures_->lastDistance, 192.0f, 0.01f);
    EXPECT_GT(gestures_->lastSpeed, 192.0f / 500.0f);
    EXPECT_EQ(gestures_->taps, 0);
}

struct SwipeCase {
    Vec2 from, to;
    bool swipe;
    // Expected direction: 0 right, 1 left, 2 down, 3 up. Not read when swipe is false.
    int direction;
};

class SwipeThreshold : public GestureLayer, public ::testing::WithParamInterface<SwipeCase> {};

// The limit is 144 points across and 96 points up or down. Going from 300 to 156 is exactly 144
// and does not count, while 300 to 151 is 149 and does. Touches go straight to the layer so that
// no unit conversion can shift a value lying on the limit.
TEST_P(SwipeThreshold, TravelMustBeStrictlyMoreThanThirtyPerCent) {
    const SwipeCase c = GetParam();
    directDown(c.from);
    stage_.advance(0.1f);
    directUp(c.to);
    EXPECT_EQ(gestures_->swipes, c.swipe ? 1 : 0);
    if (c.swipe) {
        EXPECT_EQ(gestures_->lastDirection, c.direction);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeThreshold,
    ::testing::Values(SwipeCase{{300, 160}, {156, 160}, false, 0},  // exactly 30 % of 480
                      SwipeCase{{300, 160}, {151, 160}, true, 1},   // a little more, left
                      SwipeCase{{100, 160}, {300, 160}, true, 0},   // right
                      SwipeCase{{240, 250}, {240, 154}, false, 0},  // exactly 30 % of 320
                      SwipeCase{{240, 250}, {240, 150}, true, 2},   // down
                      SwipeCase{{240, 50}, {240, 200}, true, 3}));  // up

// The same path as the fast drag, but over 0.6 s instead of 0.25 s. It is too slow for a swipe,
// has moved too far for a tap and is too short for a long tap, so nothing is reported.
TEST_F(GestureLayer, ASlowDragIsNoSwipeAndItsTapIsDropped) {
    stage_.drag(refX(400), refY(160), refX(208), refY(160), 0.6f);
    stage_.advance(0.3f);
    EXPECT_EQ(gestures_->swipes, 0);
    EXPECT_EQ(gestures_->taps, 0);
    EXPECT_EQ(gestures_->longTaps, 0);
}

// A tap has to wait in case a second one follows. It is still held back at 0.2 s and has been
// reported by 0.3 s.
TEST_F(GestureLayer, ASingleTapIsReportedOnceTheDoubleTapWindowHasPassed) {
    tapAt(100, 80);
    stage_.advance(0.2f);
    EXPECT_EQ(gestures_->taps, 0);
    stage_.advance(0.1f);
    EXPECT_EQ(gestures_->taps, 1);
    EXPECT_NEAR(gestures_->lastTap.x, 100, 0.01f);
    EXPECT_EQ(gestures_->doubleTaps, 0);
    EXPECT_EQ(gestures_->hooks, (std::vector<std::string>{"began", "began-set", "ended", "ended-set"}));
}

// The 0.4 s wait outlasts the double-tap window, so a single tap wrongly left pending would show
// up in taps.
TEST_F(GestureLayer, TwoQuickTapsAreOneDoubleTapAndNoTap) {
    tapAt(100, 80);
    stage_.advance(0.05f);
    tapAt(100, 80);
    stage_.advance(0.4f);
    EXPECT_EQ(gestures_->doubleTaps, 1);
    EXPECT_EQ(gestures_->taps, 0);
    // The count starts again: a later tap is a single tap.
    tapAt(100, 80);
    stage_.advance(0.4f);
    EXPECT_EQ(gestures_->taps, 1);
}

// A move of 4 and 2 points already spoils the tap, though it is far from the swipe limit.
TEST_F(GestureLayer, ATapWhoseFingerMovedIsDropped) {
    touchDownAt(100, 80);
    touchMoveTo(104, 82);
    touchUpAt(104, 82);
    stage_.advance(0.4f);
    EXPECT_EQ(gestures_->taps, 0);
    EXPECT_EQ(gestures_->swipes, 0);
}

// The long tap also clears the tap count, so that a following tap is not taken for the second half
// of a double tap.
TEST_F(GestureLayer, APressHeldTwoSecondsIsALongTapAndNoTap) {
    touchDownAt(100, 80);
    stage_.advance(2.0f);
    touchUpAt(100, 80);
    EXPECT_EQ(gestures_->longTaps, 1);
    stage_.advance(0.4f);
    EXPECT_EQ(gestures_->taps, 0);
    EXPECT_EQ(gestures_->tapCount(), 0);
}

TEST_F(GestureLayer, APressJustShortOfTwoSecondsIsATap) {
    touchDownAt(100, 80);
    stage_.advance(1.9f);
    touchUpAt(100, 80);
    stage_.advance(0.4f);
    EXPECT_EQ(gestures_->longTaps, 0);
    EXPECT_EQ(gestures_->taps, 1);
}

// No frame passes between down and up, so the measured time can be zero, and dividing the distance
// by it would give infinity. The 200 points are over the 144 limit, which makes the layer report a
// swipe and its speed.
TEST_F(GestureLayer, DownAndUpInTheSameFrameGiveAFiniteSpeed) {
    directDown({300, 160});
    directUp({100, 160});
    EXPECT_EQ(gestures_->swipes, 1);
    EXPECT_TRUE(std::isfinite(gestures_->lastSpeed));
}

}  // namespace
