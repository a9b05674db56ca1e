#pragma once

#include <array>

#include "SlideDirection1.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"

class TiqArray;
class TiqButtonImage;

// A scrolling strip: lays tappable pictures out in one row (horizontal) or column (vertical) inside a
// menu, lets the finger drag the menu along the strip's axis, snaps it back when dragged past either
// end and carries a flick on by three times the last move step. Each item can show a lock picture
// ("loc.png"). Sees every touch first (single-touch handler, priority -150, not swallowing).
class TiqScroll : public platform::Layer {
public:
    // A strip holds at most this many items; further items are logged and left out.
    static constexpr int kMaxItems = 200;

    // items: a TiqArray of TiqButtonImage; padding between items; position: y of the row
    // (horizontal) or x of the column (vertical); downFiring: items fire on touch-down
    // (TiqScrollingMenu_MyRequire) instead of on a touch-up that followed no move (TiqScrollingMenu).
    // Null when the layer cannot be initialised.
    static TiqScroll* create(TiqArray* items, int padding, platform::Vec2 position, SlideDirection1 direction,
                             bool downFiring);
    bool init(TiqArray* items, int padding, platform::Vec2 position, SlideDirection1 direction,
              bool downFiring);

    // 0.1 s move of the menu to the end / start position (plain bounce ease, linear timing).
    void moveToNextPage();
    void moveToPreviousPage();
    // The same to the start position in 0.001 s.
    void resetPosition();
    void applyHidden(bool hidden);
    // Switches the menu's touches off (and the strip's dragging) while `off` is true.
    void touchOff(bool off);
    // Drags move nothing and releases do nothing while `off` is true.
    void offScrolling(bool off);
    int fetchCount() const { return static_cast<int>(count_); }
    // Shows the lock pictures of items from..to (1-based, both included). A range reaching outside
    // 1..count logs "Invalid Number - Please enter valid range"; its part inside 1..count is shown.
    void addLock(int from, int to);
    // Hides the lock picture of item n (1-based); an n outside 1..count is logged and ignored.
    void removeLock(int n);
    void removeLocks();

    platform::Menu* menu() const { return menu_.get(); }
    platform::Vec2 startPosition() const;
    platform::Vec2 endPosition() const;
    float halfLength() const;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(platform::Touch* touch) override;
    void touchMoved(platform::Touch* touch) override;
    void touchEnded(platform::Touch* touch) override;
    // Ends the touch as a release without a flick: an over-run strip snaps back and the next touch
    // starts afresh.
    void touchCancelled(platform::Touch* touch) override;

private:
    TiqScroll() = default;
    bool isHorizontal() const { return direction_ == SlideDirection1::Horizontal; }
    bool isVertical() const { return direction_ == SlideDirection1::Vertical; }
    void takeItems(TiqArray* items, TiqArray* menuItems);
    void buildMenu(TiqArray* menuItems);
    // The band across the scroll axis, `across` on either side of the row / column.
    void computeBand(float across);
    bool insideBand(platform::Vec2 p) const;
    bool insideVerticalRange(float y) const;
    void moveMenuTo(platform::Vec2 target, float duration);
    // Carries the menu on to `target` in 0.2 s, back-out eased.
    void flick(platform::Vec2 target);
    void releaseHorizontal(platform::Vec2 p);
    void releaseVertical(platform::Vec2 p);

    std::array<platform::Node*, kMaxItems> lockPictures_{};
    bool downFiring_ = false;
    platform::Vec2 lastTouchPoint_;
    platform::Vec2 anchor_;
    SlideDirection1 direction_ = SlideDirection1::Horizontal;
    // Kept also when the direction is invalid and the menu is never added to the strip.
    platform::RefPtr<platform::Menu> menu_;
    float itemWidth_ = 0;
    float itemHeight_ = 0;
    float padding_ = 0;
    float count_ = 0;
    float bandLow_ = 0;
    float bandHigh_ = 0;
    bool touchOff_ = false;
    bool beganInside_ = false;
    bool scrollingOff_ = false;
    platform::Vec2 lastMoveStep_;
};
