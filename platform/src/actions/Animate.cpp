/*
 * Plays an animation on a sprite by turning progress into a frame index and setting a frame when
 * that index changes. Starting finds the sprite and, if the animation asks for it, remembers the
 * frame on display, which stopping puts back.
 */
#include "platform/actions/Animate.h"

#include <cmath>

#include "Autoreleased.h"
#include "platform/actions/Animation.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/assets/SpriteFrame.h"

namespace platform {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return autoreleased(new Animate(animation));
}

Animate::Animate(Animation* animation) : ActionInterval(animation->duration()), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // No index equals -1, so the first update sets a frame even when it is frame 0.
    shownIndex_ = -1;
    originalFrame_.reset();
    if (!sprite_) {
        Log::warnOnce("Animate.notSprite", "Animate runs on a node that is not a sprite; no frame is shown");
        return;
    }
    if (animation_->restoreOriginalFrame()) originalFrame_ = sprite_->displayFrame();
}

void Animate::stop() {
    if (sprite_ && originalFrame_) sprite_->setDisplayFrame(originalFrame_.get());
    sprite_ = nullptr;
    originalFrame_.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->frames();
    if (!sprite_ || frames.empty()) return;
    const auto count = static_cast<int>(frames.size());
    // Progress 1 ends on the last frame, where the formula below would wrap round to frame 0.
    int index = count - 1;
    if (t < 1) {
        // With 4 frames and 2 loops, t = 0.625 gives position 5, and 5 % 4 shows frame 1 in the
        // second loop.
        float position = (t > 0 ? t : 0) * static_cast<float>(count) * static_cast<float>(animation_->loops());
        index = static_cast<int>(std::floor(position)) % count;
    }
    if (index == shownIndex_) return;
    shownIndex_ = index;
    // An empty slot leaves the previous picture on the sprite for its share of the time.
    if (SpriteFrame* frame = frames[static_cast<std::size_t>(index)].get()) sprite_->setDisplayFrame(frame);
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> backwards;
    const auto& frames = animation_->frames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) backwards.push_back(it->get());
    Animation* reversed = Animation::create(backwards, animation_->delayPerUnit(), animation_->loops());
    reversed->setRestoreOriginalFrame(animation_->restoreOriginalFrame());
    return create(reversed);
}

} // namespace platform
