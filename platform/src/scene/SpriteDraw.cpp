// Drawing of Sprite (the rest of the class lives with the scene module).
#include "platform/scene/Sprite.h"

#include "platform/render/Renderer.h"
#include "SpriteGeometry.h"

namespace platform {

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld) {
    std::uint8_t opacity = displayedOpacity();
    if (opacity == 0) return;
    SpriteGeometry geometry;
    // Leaves before drawing when there is no texture or the rectangle is empty, so the texture
    // below is not null.
    if (!SpriteGeometry::of(*this, geometry)) return;
    const Color4B color = drawColorOf(displayedColor(), opacity);
    const Rect& area = geometry.area;
    // Positions and texture coordinates must keep the same corner order. Flips and rotated storage
    // are already in the coordinates, so the positions are simply the area's corners.
    const Vertex corners[4] = {
        {toWorld.apply({area.minX(), area.minY()}), color, geometry.uv[0]},
        {toWorld.apply({area.maxX(), area.minY()}), color, geometry.uv[1]},
        {toWorld.apply({area.maxX(), area.maxY()}), color, geometry.uv[2]},
        {toWorld.apply({area.minX(), area.maxY()}), color, geometry.uv[3]},
    };
    renderer.drawQuad(texture(), corners, BlendMode::Normal);
}

} // namespace platform
