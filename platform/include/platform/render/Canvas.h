#pragma once

#include "platform/base/Geometry.h"

namespace platform {

// An off-screen picture a renderer hands out for the length of a frame (see Renderer::beginCanvas).
// It covers the whole frame; its texture coordinates follow Renderer::canvasCoordinate.
class Canvas {
public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    virtual ~Canvas() = default;

    Size pixelSize() const { return pixelSize_; }

protected:
    explicit Canvas(Size pixelSize) : pixelSize_(pixelSize) {}
    Size pixelSize_;
};

} // namespace platform
