/*
 * Sets a sprite's horizontal flip to a fixed value, whatever the progress; other nodes are left
 * alone with a warning.
 */
#include "platform/actions/FlipX.h"

#include "Autoreleased.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"

namespace platform {

FlipX* FlipX::create(bool flipped) { return autoreleased(new FlipX(flipped)); }

void FlipX::update(float) {
    if (!target_) return;
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
        sprite->setFlipX(flipped_);
        return;
    }
    Log::warnOnce("FlipX.notSprite", "FlipX runs on a node that is not a sprite; nothing flipped");
}

FlipX* FlipX::clone() const { return create(flipped_); }

// Sets the opposite value, not the state the sprite had before.
FlipX* FlipX::reverse() const { return create(!flipped_); }

} // namespace platform
