/*
 * Fits a design area into the window's frame and converts between the two. Both setters store
 * their input and call update, which derives one scale per axis and the viewport's bottom-left
 * corner. The conversions and the visible area read those results, so they follow the last
 * accepted size. Design points count y upwards, view pixels count it downwards.
 */
#include "platform/director/ScreenFit.h"

#include <algorithm>

namespace platform {

void ScreenFit::setFrameSize(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return;  // a frame has pixels; keep the last one
    frameSize_ = pixels;
    update();
}

void ScreenFit::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = {width, height};
    policy_ = policy;
    hasDesign_ = true;
    update();
}

void ScreenFit::update() {
    // Until a design size is set, the design area follows the frame, so one point is one pixel.
    if (!hasDesign_) designSize_ = frameSize_;
    if (designSize_.width <= 0 || designSize_.height <= 0) {
        scaleX_ = scaleY_ = 1;
        viewportOrigin_ = {};
        return;
    }
    const float ratioX = frameSize_.width / designSize_.width;
    const float ratioY = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::ExactFit:
            scaleX_ = ratioX;
            scaleY_ = ratioY;
            break;
        // A 480 x 320 design in a 960 x 720 frame has ratios 2 and 2.25. NoBorder takes 2.25 and
        // overflows sideways, with origin x -60; ShowAll takes 2 and leaves bars, with origin y
        // 40.
        case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(ratioX, ratioY); break;
        case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(ratioX, ratioY); break;
    }
    if (!hasDesign_) scaleX_ = scaleY_ = 1;
    viewportOrigin_ = {(frameSize_.width - designSize_.width * scaleX_) / 2,
                       (frameSize_.height - designSize_.height * scaleY_) / 2};
}

Rect ScreenFit::viewportInPixels() const {
    return {viewportOrigin_, {designSize_.width * scaleX_, designSize_.height * scaleY_}};
}

Vec2 ScreenFit::viewToPoint(Vec2 viewPixels) const {
    const float fromBottom = frameSize_.height - viewPixels.y;
    return {(viewPixels.x - viewportOrigin_.x) / scaleX_, (fromBottom - viewportOrigin_.y) / scaleY_};
}

Vec2 ScreenFit::pointToView(Vec2 point) const {
    const float fromBottom = point.y * scaleY_ + viewportOrigin_.y;
    return {point.x * scaleX_ + viewportOrigin_.x, frameSize_.height - fromBottom};
}

Vec2 ScreenFit::visibleOrigin() const {
    Size visible = visibleSize();
    return {(designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2};
}

Size ScreenFit::visibleSize() const {
    // Only NoBorder pushes part of the design area outside the frame.
    if (policy_ != ResolutionPolicy::NoBorder) return designSize_;
    return {std::min(designSize_.width, frameSize_.width / scaleX_),
            std::min(designSize_.height, frameSize_.height / scaleY_)};
}

} // namespace platform
