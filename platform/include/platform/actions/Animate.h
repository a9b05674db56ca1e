#pragma once

#include <cstddef>

#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace platform {

class Animation;
class Sprite;
class SpriteFrame;

// Plays an Animation on a sprite: frame i of n is shown from i/n of each loop on, and the action
// ends on the last frame (or on the original picture when the animation restores it). On a node
// that is not a sprite it only waits out its duration, with one warning.
class Animate : public ActionInterval {
public:
    // nullptr when the animation is missing.
    static Animate* create(Animation* animation);

    Animation* animation() const { return animation_.get(); }
    // The frame shown last, as an index into the animation's frames (-1 before the first).
    int currentFrameIndex() const { return shownIndex_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    // The frames in the opposite order.
    Animate* reverse() const override;

protected:
    explicit Animate(Animation* animation);

private:
    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;           // the target, when it is a sprite
    RefPtr<SpriteFrame> originalFrame_;  // kept only when the animation restores it
    int shownIndex_ = -1;
};

} // namespace platform
