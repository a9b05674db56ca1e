/*
 * Parks one sprite outside the window and reuses it for each touch, moving it and playing its
 * frames anew. Without a parent or picture sprite_ stays null and showAt() does nothing.
 */
#include "menus/TouchRipple.h"

#include "platform/director/Director.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqString.h"

TouchRipple::TouchRipple(platform::Node* parent, int z, float scale) {
    if (!parent) return;
    sprite_ = TiqImage::imageAdd("Touch_4.png");
    if (!sprite_) return;
    platform::Size window = platform::Director::shared().winSize();
    sprite_->applyPosition(10000 * window.width / 1024, 10000 * window.height / 768);
    sprite_->applyScale(scale);
    parent->addChild(sprite_, z);
}

void TouchRipple::showAt(platform::Vec2 point) {
    if (!sprite_) return;
    // A touch during a running ripple cuts it off, so two animations never change the sprite's
    // picture at once.
    sprite_->stopAllActions();
    sprite_->applyPosition(point.x, point.y);
    TiqArray* names = TiqArray::create();
    for (int frame = 1; frame <= kFrames; ++frame) names->setObject(TiqString::stringWithFormat("Touch_%d.png", frame));
    sprite_->applyAction(TiqFrameAnimation::applyFrame(kFrameSeconds, names));
}
