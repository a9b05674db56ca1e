/*
 * Computes where a sprite's picture lies in node space and which texture coordinates its corners
 * have. Corners are first chosen in pixels, depending on rotated storage, then scaled to 0..1, and
 * flips come last. Since uvAt() only interpolates between the finished corners, it needs to know
 * nothing of rotation or flips.
 */
#include "SpriteGeometry.h"

#include <utility>

#include "platform/assets/Texture.h"
#include "platform/scene/Sprite.h"

namespace platform {

bool SpriteGeometry::of(const Sprite& sprite, SpriteGeometry& out) {
    Texture* texture = sprite.texture();
    const Rect& rect = sprite.textureRect();
    if (!texture || rect.size.width <= 0 || rect.size.height <= 0) return false;
    const float tw = static_cast<float>(texture->pixelWidth());
    const float th = static_cast<float>(texture->pixelHeight());
    if (tw <= 0 || th <= 0) return false;

    out.area = Rect(sprite.offsetPosition(), rect.size);
    const float x = rect.origin.x;
    const float y = rect.origin.y;
    const float w = rect.size.width;
    const float h = rect.size.height;
    if (sprite.isTextureRectRotated()) {
        // Stored turned clockwise in a region h wide and w high: the picture's bottom-left corner
        // is the region's top-left one.
        out.uv[0] = {x, y};
        // The picture's width runs down the region: one 40 wide and 20 high at (0, 0) has its
        // bottom-right corner at (0, 40).
        out.uv[1] = {x, y + w};
        out.uv[2] = {x + h, y + w};
        out.uv[3] = {x + h, y};
    } else {
        // Texture y grows downwards, so the picture's bottom edge is at y + h.
        out.uv[0] = {x, y + h};
        out.uv[1] = {x + w, y + h};
        out.uv[2] = {x + w, y};
        out.uv[3] = {x, y};
    }
    for (Vec2& uv : out.uv) uv = {uv.x / tw, uv.y / th};
    // A flip mirrors the whole (untrimmed) picture: a trimmed rest changes sides as well.
    const Size whole = sprite.contentSize();
    if (sprite.isFlipX()) {
        std::swap(out.uv[0], out.uv[1]);
        std::swap(out.uv[2], out.uv[3]);
        // With a content width of 100, an area from 10 to 70 moves to 100 - 70 = 30 and ends at
        // 90.
        out.area.origin.x = whole.width - out.area.maxX();
    }
    if (sprite.isFlipY()) {
        std::swap(out.uv[0], out.uv[3]);
        std::swap(out.uv[1], out.uv[2]);
        out.area.origin.y = whole.height - out.area.maxY();
    }
    return true;
}

// Interpolates along the bottom and top edges by fx, then between those two points by fy.
Vec2 SpriteGeometry::uvAt(float fx, float fy) const {
    Vec2 bottom = uv[0] + (uv[1] - uv[0]) * fx;
    Vec2 top = uv[3] + (uv[2] - uv[3]) * fx;
    return bottom + (top - bottom) * fy;
}

Color4B drawColorOf(Color3B color, std::uint8_t opacity) {
    return {color.r, color.g, color.b, opacity};
}

} // namespace platform
