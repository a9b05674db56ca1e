#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/Renderer.h"

namespace platform {

class Sprite;

// Where a sprite's picture lies in its own space and which part of its texture it shows: the corners
// in the order bottom-left, bottom-right, top-right, top-left, with flips and frames stored turned in
// the sheet already applied to the texture coordinates.
struct SpriteGeometry {
    Rect area;      // node space: the (trimmed) picture inside the content box
    Vec2 uv[4];     // texture coordinates of the area's corners

    // False for a sprite that shows nothing (no texture, empty rectangle).
    static bool of(const Sprite& sprite, SpriteGeometry& out);
    // Texture coordinate at fractions (0..1 from the bottom-left) of the area.
    Vec2 uvAt(float fx, float fy) const;
    Vec2 positionAt(float fx, float fy) const {
        return {area.minX() + fx * area.size.width, area.minY() + fy * area.size.height};
    }
};

// A node's drawing colour: displayed colour and opacity.
Color4B drawColorOf(Color3B color, std::uint8_t opacity);

} // namespace platform
