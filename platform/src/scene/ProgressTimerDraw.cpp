// Drawing of ProgressTimer (the rest of the class lives with the scene module).
#include "platform/scene/ProgressTimer.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Sprite.h"
#include "platform/render/ProgressGeometry.h"
#include "SpriteGeometry.h"

namespace platform {
namespace {

// Product of two channels on the 0..255 scale, rounded to the nearest step: 255 leaves the other
// value as it is, and 128 by 128 gives (16384 + 127) / 255 = 64.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// The same fraction picks the position and the texture coordinate, so a partly filled timer cuts
// the picture off instead of squeezing it.
Vertex vertexAt(const SpriteGeometry& geometry, const AffineTransform& toWorld, Color4B color, Vec2 fraction) {
    return {toWorld.apply(geometry.positionAt(fraction.x, fraction.y)), color,
            geometry.uvAt(fraction.x, fraction.y)};
}

} // namespace

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!sprite_ || percentage_ <= 0) return;
    SpriteGeometry geometry;
    if (!SpriteGeometry::of(*sprite_, geometry)) return;
    const Color3B own = displayedColor();
    const Color3B tint = sprite_->color();
    // The sprite's own draw() is not called here, so its colour and opacity are worked in by
    // multiplying them with the timer's.
    const Color4B color{multiply(own.r, tint.r), multiply(own.g, tint.g), multiply(own.b, tint.b),
                        multiply(displayedOpacity(), sprite_->opacity())};
    if (color.a == 0) return;
    const float fraction = percentage_ / 100.0f;

    if (type_ == Type::Bar) {
        Rect covered = ProgressGeometry::bar(midpoint_, barChangeRate_, fraction);
        const Vertex corners[4] = {
            vertexAt(geometry, toWorld, color, {covered.minX(), covered.minY()}),
            vertexAt(geometry, toWorld, color, {covered.maxX(), covered.minY()}),
            vertexAt(geometry, toWorld, color, {covered.maxX(), covered.maxY()}),
            vertexAt(geometry, toWorld, color, {covered.minX(), covered.maxY()}),
        };
        renderer.drawQuad(sprite_->texture(), corners, BlendMode::Normal);
        return;
    }
    Vec2 fan[ProgressGeometry::kMaxRadialPoints];
    int count = ProgressGeometry::radial(geometry.area.size, midpoint_, fraction, reverseDirection_, fan);
    // Fewer than three points enclose no area.
    if (count < 3) return;
    Vertex vertices[ProgressGeometry::kMaxRadialPoints];
    int indices[(ProgressGeometry::kMaxRadialPoints - 2) * 3];
    for (int i = 0; i < count; ++i) vertices[i] = vertexAt(geometry, toWorld, color, fan[i]);
    int indexCount = 0;
    // Point 0 is shared by each triangle, so n points give n - 2 of them: five points give 0-1-2,
    // 0-2-3 and 0-3-4, nine indices in all, which is how the index array gets its size.
    for (int i = 1; i + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = i;
        indices[indexCount++] = i + 1;
    }
    renderer.drawTriangles(sprite_->texture(), vertices, count, indices, indexCount, BlendMode::Normal);
}

} // namespace platform
