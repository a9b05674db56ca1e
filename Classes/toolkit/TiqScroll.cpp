/*
 * Builds a row or column of menu items and turns finger movement over it into movement of the menu
 * that holds them. Creation filters the items, hangs a hidden lock picture on each and places the
 * menu at its start position. The touch methods then shift the menu and, on release, pull it back
 * to an end or carry a flick on. Both end positions derive from halfLength, so item size, padding
 * and count must be set before the menu is placed.
 */
#include "TiqScroll.h"

#include <algorithm>
#include <string>

#include "TiqArray.h"
#include "TiqButtonImage.h"
#include "TiqEaseBounce.h"
#include "TiqScrollingMenu.h"
#include "TiqScrollingMenu_MyRequire.h"
#include "platform/actions/Eases.h"
#include "platform/actions/MoveTo.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"

using platform::Vec2;

namespace {
platform::Size window() { return platform::Director::shared().winSize(); }
// Factors of the window against 1024 by 768: in a window 2048 wide unitU is 2, so an item 100 wide
// is counted as 200.
float unitU() { return window().width / 1024.0f; }
float unitV() { return window().height / 768.0f; }
constexpr int kTouchPriority = -150;
constexpr int kLockZOrder = 10;
}  // namespace

// [SECTION] Creation

TiqScroll* TiqScroll::create(TiqArray* items, int padding, Vec2 position, SlideDirection1 direction,
                             bool downFiring) {
    auto* strip = new TiqScroll();
    if (!strip->init(items, padding, position, direction, downFiring)) {
        strip->release();
        return nullptr;
    }
    strip->autorelease();
    return strip;
}

bool TiqScroll::init(TiqArray* items, int padding, Vec2 position, SlideDirection1 direction,
                     bool downFiring) {
    if (!Layer::init()) return false;
    padding_ = static_cast<float>(padding);
    anchor_ = position;
    direction_ = direction;
    downFiring_ = downFiring;
    scrollingOff_ = false;
    TiqArray* menuItems = TiqArray::create();
    takeItems(items, menuItems);
    // Counts the accepted items rather than the given ones, so halfLength, fetchCount and the lock
    // numbers leave rejected objects out.
    count_ = static_cast<float>(menuItems->fetchObjectCount());
    buildMenu(menuItems);
    return true;
}

void TiqScroll::takeItems(TiqArray* items, TiqArray* menuItems) {
    const unsigned given = items ? items->fetchObjectCount() : 0;
    for (unsigned i = 0; i < given; ++i) {
        auto* item = items->fetchObjectAs<platform::MenuItem>(i);
        if (!item) {
            platform::Log::warning("TiqScroll: object " + std::to_string(i) +
                                   " is not a menu item, left out");
            continue;
        }
        // The slot follows the accepted items, not i, which keeps locks and menu items in step: if
        // object 1 is rejected, object 2 gets slot 1.
        const int index = static_cast<int>(menuItems->fetchObjectCount());
        if (index >= kMaxItems) {
            // The count includes the current object: with 203 valid items the loop stops at i =
            // 200 and reports 3 left out.
            platform::Log::warning("TiqScroll: a strip holds at most " + std::to_string(kMaxItems) +
                                   " items; " + std::to_string(given - i) + " left out");
            return;
        }
        const platform::Size size = item->contentSize();
        // Each item overwrites the size, so the last accepted one stands for all of them in
        // halfLength and in the touch bands. The height includes 40 extra units: 60 counts as 100
        // when unitV is 1.
        itemWidth_ = unitU() * size.width;
        itemHeight_ = unitV() * (size.height + 40);
        menuItems->setObject(item);
        TiqButtonImage* lock = TiqButtonImage::imageAdd("loc.png", "loc.png");
        if (lock) {
            lock->setPosition(size.width / 2, size.height / 2);
            lock->setVisible(false);
            item->addChild(lock, kLockZOrder);
        }
        // May be null when the picture could not be made; addLock and removeLock skip such a slot.
        lockPictures_[static_cast<std::size_t>(index)] = lock;
    }
}

void TiqScroll::buildMenu(TiqArray* menuItems) {
    if (downFiring_)
        menu_ = TiqScrollingMenu_MyRequire::createWithArray(menuItems);
    else
        menu_ = TiqScrollingMenu::createWithArray(menuItems);
    if (!menu_) return;
    if (isHorizontal())
        menu_->alignItemsHorizontallyWithPadding(padding_);
    else if (isVertical())
        menu_->alignItemsVerticallyWithPadding(padding_);
    else
        return;  // no valid axis: the menu is never placed nor shown
    menu_->setPosition(startPosition());
    addChild(menu_.get());
}

// [SECTION] Positions and page moves

float TiqScroll::halfLength() const {
    // Counts one padding per item: 10 items of width 100 with padding 20 give (200 + 1000) / 2 =
    // 600.
    const float itemSize = isVertical() ? itemHeight_ : itemWidth_;
    return (padding_ * count_ + count_ * itemSize) / 2;
}

Vec2 TiqScroll::startPosition() const {
    // A column starts at the top and ends at the bottom. For a half length of 600 in a window 768
    // high, the start is y = 168 and the end is y = 600.
    if (isVertical()) return Vec2(anchor_.x, window().height - halfLength());
    return Vec2(halfLength(), anchor_.y);
}

Vec2 TiqScroll::endPosition() const {
    if (isVertical()) return Vec2(anchor_.x, halfLength());
    // For a half length of 600 in a window 1024 wide the row ends at x = 424, having started at x
    // = 600.
    return Vec2(window().width - halfLength(), anchor_.y);
}

void TiqScroll::moveMenuTo(Vec2 target, float duration) {
    if (menu_) menu_->runAction(TiqEaseBounce::applyEaseBounce(platform::MoveTo::create(duration, target)));
}

void TiqScroll::moveToNextPage() { moveMenuTo(endPosition(), 0.1f); }

void TiqScroll::moveToPreviousPage() { moveMenuTo(startPosition(), 0.1f); }

void TiqScroll::resetPosition() { moveMenuTo(startPosition(), 0.001f); }

// [SECTION] Switches and locks

void TiqScroll::applyHidden(bool hidden) {
    if (menu_) menu_->setVisible(!hidden);
}

void TiqScroll::touchOff(bool off) {
    // The menu's own touches and the strip's drags are separate, so both need switching;
    // touchMoved reads the flag set below.
    if (menu_) menu_->setTouchEnabled(!off);
    touchOff_ = off;
}

void TiqScroll::offScrolling(bool off) { scrollingOff_ = off; }

void TiqScroll::addLock(int from, int to) {
    const int count = fetchCount();
    if (to > count || from < 1) platform::Log::error("Invalid Number - Please enter valid range");
    // Clamping keeps the index inside the filled slots: with 10 items, 8 to 12 logs the error and
    // still shows locks 8, 9 and 10. A range with from above to shows none.
    for (int n = std::max(from, 1); n <= std::min(to, count); ++n)
        if (platform::Node* lock = lockPictures_[static_cast<std::size_t>(n - 1)]) lock->setVisible(true);
}

void TiqScroll::removeLock(int n) {
    if (n < 1 || n > fetchCount()) {
        platform::Log::error("Invalid Number - Please enter valid range");
        return;
    }
    if (platform::Node* lock = lockPictures_[static_cast<std::size_t>(n - 1)]) lock->setVisible(false);
}

void TiqScroll::removeLocks() {
    for (int n = 1; n <= fetchCount(); ++n) removeLock(n);
}

// [SECTION] Touches

void TiqScroll::onEnter() {
    Layer::onEnter();
    // Paired with removeDelegate in onExit, so the strip receives touches only between entering
    // and leaving.
    platform::Director::shared().touchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void TiqScroll::onExit() {
    platform::Director::shared().touchDispatcher()->removeDelegate(this);
    Layer::onExit();
}

void TiqScroll::computeBand(float across) {
    // The band lies across the scroll axis, so a row is tested by y and a column by x. A row at y
    // = 300 with across = 50 accepts values between 250 and 350, both excluded.
    const float centre = isHorizontal() ? anchor_.y : anchor_.x;
    bandLow_ = centre - across;
    bandHigh_ = centre + across;
}

bool TiqScroll::insideBand(Vec2 p) const {
    const float value = isHorizontal() ? p.y : p.x;
    return value > bandLow_ && value < bandHigh_;
}

bool TiqScroll::insideVerticalRange(float y) const { return y > 230 * unitV() && y < 900 * unitV(); }

bool TiqScroll::touchBegan(platform::Touch* touch) {
    const Vec2 p = touch->location();
    if (isHorizontal() || isVertical()) {
        computeBand((isHorizontal() ? itemHeight_ : itemWidth_) / 2);
        if (insideBand(p)) beganInside_ = true;
        lastTouchPoint_ = p;
    }
    // Claims touches outside the band as well; beganInside_ decides whether their moves drag the
    // menu.
    return true;
}

void TiqScroll::touchMoved(platform::Touch* touch) {
    if (touchOff_ || !beganInside_ || scrollingOff_ || !menu_) return;
    const Vec2 p = touch->location();
    // Previous point minus new point, so the sign is opposite to the finger's movement; the
    // release methods subtract it for that reason.
    lastMoveStep_ = lastTouchPoint_ - p;
    if (isHorizontal()) {
        computeBand(itemHeight_ / 2);
        // Returning before lastTouchPoint_ is updated means that a finger coming back into the
        // band moves the menu by the whole distance since the last accepted point.
        if (!insideBand(p)) return;
        menu_->setPositionX(menu_->positionX() + (p.x - lastTouchPoint_.x));
        lastTouchPoint_ = p;
    } else if (isVertical()) {
        computeBand(itemWidth_ / 2);
        if (!insideBand(p) || !insideVerticalRange(p.y)) return;
        menu_->setPositionY(menu_->positionY() + (p.y - lastTouchPoint_.y));
        lastTouchPoint_ = p;
    }
}

void TiqScroll::touchEnded(platform::Touch* touch) {
    if (!scrollingOff_ && menu_) {
        if (isHorizontal())
            releaseHorizontal(touch->location());
        else if (isVertical())
            releaseVertical(touch->location());
    }
    // Cleared even while scrolling is off, so neither a step nor the inside mark carries over into
    // the next touch.
    lastMoveStep_ = Vec2();
    beganInside_ = false;
}

void TiqScroll::touchCancelled(platform::Touch* touch) {
    lastMoveStep_ = Vec2();  // a step of zero never flicks
    touchEnded(touch);
}

void TiqScroll::releaseHorizontal(Vec2 p) {
    // Twice as wide as the band used for dragging, so a flick may end a little off the row.
    computeBand(itemHeight_);
    const float x = menu_->positionX();
    // Being past an end takes precedence over a flick. Between the ends, a last step of more than
    // 10 either way counts as one: at x = 550, a finger that went from 500 to 480 leaves a step of
    // 20, and the target is 550 - 60 = 490.
    if (x > halfLength())
        moveToPreviousPage();
    else if (x < window().width - halfLength())
        moveToNextPage();
    else if (insideBand(p) && (lastMoveStep_.x > 10 || lastMoveStep_.x < -10))
        flick(Vec2(x - 3 * lastMoveStep_.x, menu_->positionY()));
}

void TiqScroll::releaseVertical(Vec2 p) {
    computeBand(itemWidth_);
    const float y = menu_->positionY();
    // The order is reversed from the row, because a column's end position has the larger y when
    // the strip is longer than the window.
    if (y > halfLength())
        moveToNextPage();
    else if (y < window().height - halfLength())
        moveToPreviousPage();
    else if (insideBand(p) && insideVerticalRange(p.y) && (lastMoveStep_.y > 10 || lastMoveStep_.y < -10))
        flick(Vec2(menu_->positionX(), y - 3 * lastMoveStep_.y));
}

void TiqScroll::flick(Vec2 target) {
    // Needs a menu; touchEnded has checked for one before either release method runs.
    menu_->runAction(platform::EaseBackOut::create(platform::MoveTo::create(0.2f, target)));
}
