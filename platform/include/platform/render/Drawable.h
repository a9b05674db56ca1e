#pragma once

#include "platform/base/Geometry.h"

namespace platform {

class Renderer;

// Something a renderer can draw as a whole frame: a node tree. Nodes live above the renderer, so the
// renderer knows them only through this.
class Drawable {
public:
    // Draws itself and what it holds, placed by the transform to world points.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld) = 0;

protected:
    Drawable() = default;
    Drawable(const Drawable&) = default;
    Drawable& operator=(const Drawable&) = default;
    ~Drawable() = default;
};

} // namespace platform
