#pragma once

#include "platform/base/Geometry.h"
#include "platform/director/ResolutionPolicy.h"

namespace platform {

// The fit of the design area (in points) into the device frame (in pixels).
// View pixels have their origin at the top left of the frame, y down (as windows deliver them);
// points have theirs at the bottom left of the design area, y up.
class ScreenFit {
public:
    void setFrameSize(Size pixels);
    Size frameSize() const { return frameSize_; }
    // Without a design resolution the design area is the frame, one pixel per point.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size designSize() const { return designSize_; }
    ResolutionPolicy policy() const { return policy_; }
    bool hasDesignResolution() const { return hasDesign_; }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Pixel offset of the design area's bottom-left corner from the frame's bottom-left corner
    // (negative where the area overflows the frame).
    Vec2 viewportOrigin() const { return viewportOrigin_; }
    // The design area in pixels, origin from the frame's bottom-left corner.
    Rect viewportInPixels() const;

    Vec2 viewToPoint(Vec2 viewPixels) const;
    Vec2 pointToView(Vec2 point) const;
    // The part of the design area the frame shows, in points.
    Vec2 visibleOrigin() const;
    Size visibleSize() const;

private:
    void update();

    Size frameSize_{480, 320};
    Size designSize_{480, 320};
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
    bool hasDesign_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    Vec2 viewportOrigin_;
};

} // namespace platform
