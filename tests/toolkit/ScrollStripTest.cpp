// The scrolling strip: dragging, snap-back, flicks, firing of its items, locks.

#include "ToolkitTestSupport.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqScroll.h"
#include "support/StageScale.h"

using namespace toolkit_test;
using platform::Vec2;

namespace {

using stage_scale::kU;
using stage_scale::kV;

// Fixture for the strip tests. Its helpers build strips of known geometry and play finger paths,
// so that each test can work out the expected menu position by adding finger movement to the start
// position.
class ScrollStrip : public ToolkitStage {
protected:
    void SetUp() override {
        ToolkitStage::SetUp();
        picture("tile.png", 200, 100);
        picture("square.png", 100, 100);
        picture("loc.png", 30, 30);
    }

    // Eight items scaled to the reference layout, as scenes build them.
    TiqArray* items(const std::string& file, int count = 8) {
        TiqArray* array = TiqArray::create();
        for (int i = 0; i < count; ++i) {
            TiqButtonImage* item = TiqButtonImage::imageAdd(file, file, layer_, &Recorder::tapped);
            // Scaling comes before the strip is created, because the layout is measured from the
            // scaled items: 93.75 wide plus a gap of 10 makes 103.75, and eight of those make 830,
            // half of which is 415.
            item->applyScaleX(kU);
            item->applyScaleY(kV);
            array->setObject(item);
        }
        return array;
    }
    // A horizontal row at y 160: item width 93.75, half length 415, start x 415, end x 65.
    TiqScroll* horizontal(bool downFiring = false) {
        TiqScroll* strip =
            TiqScroll::create(items("tile.png"), 10, Vec2(0, 160), SlideDirection1::Horizontal, downFiring);
        layer_->addChild(strip);
        return strip;
    }
    // A vertical column at x 240: half length 273.33, start y 46.67, end y 273.33.
    TiqScroll* vertical() {
        TiqScroll* strip =
            TiqScroll::create(items("square.png"), 10, Vec2(240, 0), SlideDirection1::Vertical, false);
        layer_->addChild(strip);
        return strip;
    }
    // Down at the first point and a move to each next one; the finger stays down.
    void dragWithoutRelease(std::initializer_list<Vec2> points) {
        // The list needs at least one point, since the first is read without a check.
        auto it = points.begin();
        touchDownAt(it->x, it->y);
        last_ = *it;
        for (++it; it != points.end(); ++it) {
            touchMoveTo(it->x, it->y);
            last_ = *it;
        }
    }
    // Lifts the finger exactly where it last was, so the release adds no movement of its own and
    // the last step of the drag remains the one that decides about a flick.
    void release() { touchUpAt(last_.x, last_.y); }
    void dragThrough(std::initializer_list<Vec2> points) {
        dragWithoutRelease(points);
        release();
    }
    Vec2 last_;
    // Finds the locks by their z order of 10 among the children of each item. They come back in
    // item order, so index 0 belongs to the item that addLock calls number 1.
    static std::vector<platform::Node*> locks(TiqScroll* strip) {
        std::vector<platform::Node*> found;
        for (platform::Node* item : strip->menu()->children())
            for (platform::Node* child : item->children())
                if (child->zOrder() == 10) found.push_back(child);
        return found;
    }
};

TEST_F(ScrollStrip, LaysTheRowOutFromTheStartPosition) {
    TiqScroll* strip = horizontal();
    EXPECT_EQ(strip->fetchCount(), 8);
    EXPECT_NEAR(strip->halfLength(), 415.0f, 1e-3);
    EXPECT_NEAR(strip->menu()->positionX(), 415.0f, 1e-3);
    // Start and end mirror each other on the 480 wide stage: 480 - 415 = 65.
    EXPECT_NEAR(strip->endPosition().x, 65.0f, 1e-3);
    EXPECT_EQ(strip->menu()->parent(), strip);
}

TEST_F(ScrollStrip, DraggedRightOfTheStartItSlidesBackAtRelease) {
    TiqScroll* strip = horizontal();
    // Two steps of 15 carry the row 30 past its start, 415 + 30 = 445. The strip follows the
    // finger beyond its limit and is corrected only once the finger lifts.
    dragWithoutRelease({{100, 160}, {115, 160}, {130, 160}});
    EXPECT_NEAR(strip->menu()->positionX(), 445.0f, 0.05f);
    release();
    stage_.advance(0.15f);
    EXPECT_NEAR(strip->menu()->positionX(), 415.0f, 1e-3);
}

TEST_F(ScrollStrip, DraggedPastItsEndItSlidesToTheEndPosition) {
    TiqScroll* strip = horizontal();
    // The finger travels 370 to the left, so the row stands at 415 - 370 = 45, beyond the end at
    // 65. The last step of 70 is far longer than a flick needs, yet the row settles on the limit:
    // snapping back takes precedence over flicking.
    dragWithoutRelease({{400, 160}, {300, 160}, {200, 160}, {100, 160}, {30, 160}});
    EXPECT_NEAR(strip->menu()->positionX(), 45.0f, 0.05f);
    release();
    stage_.advance(0.15f);
    EXPECT_NEAR(strip->menu()->positionX(), 65.0f, 1e-3);
}

TEST_F(ScrollStrip, AFlickOfTwelvePointsCarriesThreeTimesAsFar) {
    TiqScroll* strip = horizontal();
    // The drag covers 112, giving 415 - 112 = 303. The last step is 12 to the left, and the flick
    // adds three times that: 303 - 36 = 267.
    dragWithoutRelease({{300, 160}, {250, 160}, {200, 160}, {188, 160}});
    EXPECT_NEAR(strip->menu()->positionX(), 303.0f, 0.05f);
    release();
    stage_.advance(0.3f);
    EXPECT_NEAR(strip->menu()->positionX(), 267.0f, 0.05f);
}

TEST_F(ScrollStrip, ALastStepOfEightPointsIsNoFlick) {
    TiqScroll* strip = horizontal();
    // The drag covers 108, giving 415 - 108 = 307, where the row stays. With the test above, this
    // places the flick limit between a last step of 8 and one of 12.
    dragThrough({{300, 160}, {250, 160}, {200, 160}, {192, 160}});
    stage_.advance(0.3f);
    EXPECT_NEAR(strip->menu()->positionX(), 307.0f, 0.05f);
    EXPECT_EQ(strip->menu()->numberOfRunningActions(), 0u);
}

TEST_F(ScrollStrip, ADragThatWentDownOutsideTheBandMovesNothing) {
    TiqScroll* strip = horizontal();
    // The point where the finger goes down decides for the whole touch. Later moves at y 160 run
    // along the row, but the touch began at y 250 and so stays ignored.
    dragThrough({{300, 250}, {300, 160}, {250, 160}, {200, 160}});
    stage_.advance(0.3f);
    EXPECT_NEAR(strip->menu()->positionX(), 415.0f, 1e-3);
}

TEST_F(ScrollStrip, VerticalStripIgnoresFingersAtOrBelowTheLowLimit) {
    TiqScroll* strip = vertical();
    const float start = strip->menu()->positionY();
    EXPECT_NEAR(start, 320.0f - 273.3333f, 1e-2);
    // A finger that goes down at 90 leaves the column alone. The later one at 200 drags it by its
    // full 20 points, which shows that the first touch left nothing blocked behind.
    touchDownAt(240, 90);
    touchMoveTo(240, 60);
    EXPECT_FLOAT_EQ(strip->menu()->positionY(), start);
    touchUpAt(240, 60);
    touchDownAt(240, 200);
    touchMoveTo(240, 180);
    EXPECT_NEAR(strip->menu()->positionY(), start - 20, 0.05f);
    touchUpAt(240, 180);
}

// Releases of the vertical column (start y 46.67, end y 273.33): a drag below the start slides back
// to the start, one above the end slides to the end, one in between flicks on by three last steps.
struct VerticalRelease {
    // The distance from fromY to toY must be a multiple of 20, the step of the test's loop.
    // Otherwise the last move would stop short of toY and the release would happen at a point the
    // drag never reached.
    float fromY, toY, settledY;
};

class VerticalReleases : public ScrollStrip, public ::testing::WithParamInterface<VerticalRelease> {};

TEST_P(VerticalReleases, SnapBackOrFlickAtRelease) {
    const VerticalRelease c = GetParam();
    TiqScroll* strip = vertical();
    touchDownAt(240, c.fromY);
    const float step = c.toY > c.fromY ? 20.0f : -20.0f;
    // Walks towards toY in either direction and includes toY itself, so the last step before the
    // release is a full 20 up or down.
    for (float y = c.fromY + step; step > 0 ? y <= c.toY : y >= c.toY; y += step) touchMoveTo(240, y);
    touchUpAt(240, c.toY);
    stage_.advance(0.3f);
    EXPECT_NEAR(strip->menu()->positionY(), c.settledY, 0.05f);
}

// Worked from the start at 46.67: 80 down gives -33.33, which returns to 46.67; 240 up gives
// 286.67, which returns to 273.33; 60 up gives 106.67, inside the limits, and the flick adds 3 *
// 20 for 166.67.
INSTANTIATE_TEST_SUITE_P(Cases, VerticalReleases,
                         ::testing::Values(VerticalRelease{200, 120, 46.6667f},     // below the start
                                           VerticalRelease{100, 340, 273.3333f},    // above the end
                                           VerticalRelease{200, 260, 166.6667f}));  // flick of 20 up

TEST_F(ScrollStrip, OffScrollingFreezesDragsAndReleases) {
    TiqScroll* strip = horizontal();
    strip->offScrolling(true);
    dragThrough({{100, 160}, {115, 160}, {130, 160}});
    EXPECT_NEAR(strip->menu()->positionX(), 415.0f, 1e-3);
    // No running action means that the release did not start a slide either, not merely that the
    // row ended up in the same place.
    EXPECT_EQ(strip->menu()->numberOfRunningActions(), 0u);
    strip->offScrolling(false);
    dragWithoutRelease({{100, 160}, {130, 160}});
    EXPECT_NEAR(strip->menu()->positionX(), 445.0f, 0.05f);
    release();
}

TEST_F(ScrollStrip, TouchOffStopsTapsAndDrags) {
    TiqScroll* strip = horizontal();
    strip->touchOff(true);
    // This point lies on the first item, so the tap would be counted if touches were on.
    tapAt(52, 160);
    dragThrough({{100, 160}, {130, 160}});
    EXPECT_EQ(layer_->taps, 0);
    EXPECT_NEAR(strip->menu()->positionX(), 415.0f, 1e-3);
}

TEST_F(ScrollStrip, ItemsFireOnAStillReleaseButNotAfterADrag) {
    horizontal();
    touchDownAt(52, 160);  // on the first item
    EXPECT_EQ(layer_->taps, 0);
    touchUpAt(52, 160);
    EXPECT_EQ(layer_->taps, 1);
    stage_.advance(0.2f);
    // Starts on the same item as the tap before, but moves 18 points. The count stays at 1 because
    // the touch has become a drag.
    dragThrough({{52, 160}, {60, 160}, {70, 160}});
    EXPECT_EQ(layer_->taps, 1);
}

TEST_F(ScrollStrip, DownFiringItemsFireAsTheFingerGoesDown) {
    horizontal(true);
    // With down firing the count rises before any release, and the release that follows must not
    // count the same touch twice.
    touchDownAt(52, 160);
    EXPECT_EQ(layer_->taps, 1);
    touchUpAt(52, 160);
    EXPECT_EQ(layer_->taps, 1);
}

TEST_F(ScrollStrip, ACancelledDragSnapsBackAndEndsTheTouch) {
    TiqScroll* strip = horizontal();
    dragWithoutRelease({{100, 160}, {115, 160}, {130, 160}});
    ASSERT_NEAR(strip->menu()->positionX(), 445.0f, 0.05f);
    // No finger lift is sent here. The cancel alone has to start the slide from 445 back to 415.
    stage_.director().queueTouchCancel(0);
    stage_.advance(0.15f);
    EXPECT_NEAR(strip->menu()->positionX(), 415.0f, 1e-3);
    // The cancelled touch no longer counts as one that went down inside the strip.
    dragWithoutRelease({{300, 250}, {300, 160}, {250, 160}, {200, 160}});
    EXPECT_NEAR(strip->menu()->positionX(), 415.0f, 1e-3);
    release();
}

TEST_F(ScrollStrip, AddLockShowsTheLocksOfAOneBasedRange) {
    TiqScroll* strip = horizontal();
    std::vector<platform::Node*> all = locks(strip);
    // Every item carries its lock from creation on, hidden. Adding and removing locks afterwards
    // only changes visibility, so the pointers collected here stay usable throughout the test.
    ASSERT_EQ(all.size(), 8u);
    for (platform::Node* lock : all) EXPECT_FALSE(lock->isVisible());
    strip->addLock(2, 4);
    // Items 2 to 4 are indexes 1 to 3, both ends included.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->isVisible(), i >= 1 && i <= 3) << i;
    strip->removeLock(3);
    EXPECT_FALSE(all[2]->isVisible());
    strip->removeLocks();
    for (platform::Node* lock : all) EXPECT_FALSE(lock->isVisible());
}

TEST_F(ScrollStrip, AddLockOutsideTheItemsIsLoggedAndShowsOnlyRealItems) {
    TiqScroll* strip = horizontal();
    LogCapture log;
    strip->addLock(0, 12);
    EXPECT_TRUE(log.contains("Invalid Number - Please enter valid range"));
    // The range 0 to 12 reaches past both ends. It is logged but still applied to the items that
    // exist, so all eight locks show.
    for (platform::Node* lock : locks(strip)) EXPECT_TRUE(lock->isVisible());
    strip->removeLock(9);
    strip->removeLock(0);
    // One line for each of the three calls with a number outside 1 to 8.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(ScrollStrip, AStripHoldsAtMostTwoHundredItems) {
    TiqArray* many = TiqArray::create();
    for (int i = 0; i < 201; ++i) {
        platform::MenuItem* item = platform::MenuItem::create();
        item->setContentSize(platform::Size(10, 10));
        many->setObject(item);
    }
    // Opened before the strip is created, since the message about the limit is logged during
    // creation.
    LogCapture log;
    TiqScroll* strip = TiqScroll::create(many, 2, Vec2(0, 160), SlideDirection1::Horizontal, false);
    EXPECT_EQ(strip->fetchCount(), 200);
    EXPECT_EQ(strip->menu()->childrenCount(), 200u);
    EXPECT_TRUE(log.contains("at most 200"));
    // The last item kept has number 200, so the highest valid lock number equals the count.
    strip->addLock(200, 200);
    EXPECT_TRUE(locks(strip).back()->isVisible());
}

TEST_F(ScrollStrip, AnUnknownDirectionBuildsAStripThatDoesNothing) {
    TiqScroll* strip =
        TiqScroll::create(items("tile.png"), 10, Vec2(0, 160), static_cast<SlideDirection1>(7), false);
    ASSERT_NE(strip, nullptr);
    layer_->addChild(strip);
    // The strip object and its menu exist, but the menu is not attached to the strip. Callers get
    // a usable pointer instead of null, and touches find nothing to move or fire.
    EXPECT_EQ(strip->menu()->parent(), nullptr);
    const Vec2 before = strip->menu()->position();
    dragThrough({{100, 160}, {130, 160}});
    stage_.advance(0.2f);
    EXPECT_EQ(strip->menu()->position(), before);
    EXPECT_EQ(layer_->taps, 0);
}

}  // namespace
