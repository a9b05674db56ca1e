/*
 * Holds what does not depend on how pixels are produced: the view transform, simple shapes built
 * on drawTriangles(), and the course of a frame. drawFrame() calls beginFrame(), visits the scene
 * and then the overlay, and calls endFrame(), splitting the time taken into drawing and
 * presenting. The counters gathered in stats_ become readable as lastStats_ once
 * finishFrameStats() has run, which also clears them for the next frame.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <chrono>

#include "platform/base/Log.h"
#include "platform/render/Drawable.h"
#include "platform/render/PngWriter.h"

namespace platform {

Renderer::~Renderer() = default;

// The default answers false without calling the function, so a caller can tell that nothing was
// drawn.
bool Renderer::drawIntoPixels(SDL_Surface*, const std::function<void(Renderer&)>&) { return false; }

void Renderer::setView(float pixelsPerPoint, Vec2 originInPixels) {
    // A zero, negative or NaN density becomes 1, because visibleWorldRect() divides by it.
    pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
    viewOrigin_ = originInPixels;
    updateViewTransform(pixelSize().height);
}

// The height is needed to flip y: at 2 pixels per point, origin 0 and height 600, a point at y =
// 100 lands on pixel row 600 - 200 = 400.
void Renderer::updateViewTransform(float targetPixelHeight) {
    // x right in both; y up in points, down in pixels.
    pointsToPixels_ = {pixelsPerPoint_, 0, 0, -pixelsPerPoint_, viewOrigin_.x,
                       targetPixelHeight - viewOrigin_.y};
}

Rect Renderer::visibleWorldRect() const {
    Size pixels = pixelSize();
    return {-viewOrigin_.x / pixelsPerPoint_, -viewOrigin_.y / pixelsPerPoint_,
            pixels.width / pixelsPerPoint_, pixels.height / pixelsPerPoint_};
}

Vec2 Renderer::canvasCoordinate(Vec2 worldPoint) const {
    Size pixels = pixelSize();
    Vec2 p = pointsToPixels_.apply(worldPoint);
    return {pixels.width > 0 ? p.x / pixels.width : 0, pixels.height > 0 ? p.y / pixels.height : 0};
}

void Renderer::drawQuad(Texture* texture, const Vertex (&corners)[4], BlendMode blend) {
    // Both triangles share the diagonal 0-2, so the corners must be given in order round the edge.
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, corners, 4, kQuadIndices, 6, blend);
}

void Renderer::fillRect(const AffineTransform& toWorld, const Rect& rect, Color4B color, BlendMode blend) {
    // Only Normal is skipped at zero alpha; other blend modes still go on to the draw call.
    if (color.a == 0 && blend == BlendMode::Normal) return;
    const Vertex corners[4] = {
        {toWorld.apply({rect.minX(), rect.minY()}), color, {}},
        {toWorld.apply({rect.maxX(), rect.minY()}), color, {}},
        {toWorld.apply({rect.maxX(), rect.maxY()}), color, {}},
        {toWorld.apply({rect.minX(), rect.maxY()}), color, {}},
    };
    drawQuad(nullptr, corners, blend);
}

bool Renderer::saveFramePng(const std::string& path) {
    SDL_Surface* pixels = readPixels();
    if (!pixels) {
        Log::error("screenshot: the renderer holds no pixels to save as " + path);
        return false;
    }
    const bool saved = PngWriter::write(pixels, path);
    // The surface from readPixels() belongs to this method and is freed whether or not the save
    // worked.
    SDL_FreeSurface(pixels);
    return saved;
}

void Renderer::drawFrame(Drawable* scene, Color4B clearColor, Drawable* overlay) {
    const auto start = std::chrono::steady_clock::now();
    // Cleared first, so that the subtraction below takes off only the present time recorded during
    // this frame.
    presentSeconds_ = 0;
    beginFrame(clearColor);
    if (scene) scene->visit(*this, AffineTransform::identity());
    if (overlay) overlay->visit(*this, AffineTransform::identity());
    endFrame();
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lastPresentSeconds_ = presentSeconds_;
    lastDrawSeconds_ = total - presentSeconds_;
}

void Renderer::finishFrameStats() {
    lastStats_ = stats_;
    stats_ = {};
    ++frameCount_;
}

} // namespace platform
