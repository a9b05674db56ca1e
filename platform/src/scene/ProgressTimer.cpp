/*
 * Keeps the state of a node that shows part of a sprite. The sprite is retained while it is set
 * and gives the node its content size; percentage, midpoint and bar change rate are clamped as
 * they come in, to 0..100 and to 0..1 per axis.
 */
#include "platform/scene/ProgressTimer.h"

#include <algorithm>

#include "platform/scene/Sprite.h"

namespace platform {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    timer->release();
    return nullptr;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // Setting the same sprite again does not read its size anew, even if that has changed since.
    if (sprite == sprite_) return;
    // Retained before the old sprite is released, in case that release would take the new one with
    // it.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite_ ? sprite_->contentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN counts as 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0.0f;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    barChangeRate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

// draw() is in ProgressTimerDraw.cpp, against the renderer's interface.

} // namespace platform
