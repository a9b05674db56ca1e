/*
 * Sets a sprite's vertical flip to a fixed value, whatever the progress; other nodes are left
 * alone with a warning.
 */
#include "platform/actions/FlipY.h"

#include "Autoreleased.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"

namespace platform {

FlipY* FlipY::create(bool flipped) { return autoreleased(new FlipY(flipped)); }

void FlipY::update(float) {
    if (!target_) return;
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
        sprite->setFlipY(flipped_);
        return;
    }
    Log::warnOnce("FlipY.notSprite", "FlipY runs on a node that is not a sprite; nothing flipped");
}

FlipY* FlipY::clone() const { return create(flipped_); }

// Yields the negated setting, without looking at the sprite's earlier state.
FlipY* FlipY::reverse() const { return create(!flipped_); }

} // namespace platform
