#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

struct SDL_Surface;

namespace platform {

class Texture;
class Canvas;
class Drawable;

// How a drawn picture combines with what is already there.
enum class BlendMode : std::uint8_t {
    Normal,   // source over, straight alpha
    Additive, // source times its alpha added to the destination (glows, sparks)
};

// One corner of a triangle. The position is in world points (y up); the texture coordinate is a
// fraction of the picture (0,0 = top-left of the file, 1,1 = bottom-right); the colour modulates it.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// Where the scene's drawing goes. Nodes describe what to draw in world points; a renderer maps points
// to the pixels of its frame through the view (pixels per point and the pixel origin of point (0, 0)),
// batches triangles that share a picture and a blend mode, and shows or keeps the frame.
class Renderer {
public:
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    // False for a renderer that draws nothing; nodes may skip expensive preparation (text rendering).
    virtual bool isDrawing() const { return true; }

    // The frame in pixels.
    virtual Size pixelSize() const = 0;

    // Points to pixels: pixel x = x * pixelsPerPoint + origin.x, and the same upwards from the bottom
    // edge for y. The director sets it from the design resolution; by default one pixel per point.
    void setView(float pixelsPerPoint, Vec2 originInPixels);
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    Vec2 viewOrigin() const { return viewOrigin_; }
    // World points to pixels of the current target (y down, as the pixels are stored).
    const AffineTransform& pointsToPixels() const { return pointsToPixels_; }
    // The world rectangle the frame shows.
    Rect visibleWorldRect() const;

    // Takes a copy of the picture between frames, ahead of the frame that first draws it, so that
    // frame does not pay for it; nothing for a renderer that keeps no copies.
    virtual void prepareTexture(Texture* texture) { (void)texture; }

    // A frame: clears to the colour, everything drawn lands in the frame, endFrame shows it.
    virtual void beginFrame(Color4B clearColor = {0, 0, 0, 255}) = 0;
    virtual void endFrame() = 0;
    // Counts finished frames.
    std::uint64_t frameCount() const { return frameCount_; }

    // Draws triangles of a picture (nullptr: plain colour). Indices refer to the vertices.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) = 0;
    // The same, with a canvas as the picture.
    virtual void drawCanvasTriangles(Canvas* canvas, const Vertex* vertices, int vertexCount,
                                     const int* indices, int indexCount, BlendMode blend) = 0;
    // Two triangles: corners in the order bottom-left, bottom-right, top-right, top-left.
    void drawQuad(Texture* texture, const Vertex (&corners)[4], BlendMode blend);
    // A rectangle of node space through its node-to-world transform, in one colour.
    void fillRect(const AffineTransform& toWorld, const Rect& rect, Color4B color,
                  BlendMode blend = BlendMode::Normal);

    // Off-screen pictures the size of the frame, for effects that show a drawn node tree blended,
    // deformed or masked (transitions, grid effects). Between beginCanvas and endCanvas everything
    // drawn lands in the canvas (cleared to the colour); canvases nest. A canvas lives until the end
    // of the frame. The null renderer hands out canvases that hold nothing.
    virtual Canvas* beginCanvas(Color4B clearColor = {0, 0, 0, 0}) = 0;
    virtual void endCanvas() = 0;
    // Texture coordinate of a world point in a canvas (the canvas covers the whole frame).
    Vec2 canvasCoordinate(Vec2 worldPoint) const;

    // A copy of the frame's pixels (RGBA32, owned by the caller), nullptr when there are none.
    // Draws queued so far are included.
    virtual SDL_Surface* readPixels() = 0;
    // Draws into `pixels` (an RGBA32 surface) with this renderer's own device instead of a software
    // renderer of the picture's own: `draw` issues the drawing over what the pixels hold, one pixel a
    // point with y up, and the result is read back into them. Nothing the frame shows changes. False,
    // and the pixels untouched, when this renderer does not (the default) or cannot.
    virtual bool drawIntoPixels(SDL_Surface* pixels, const std::function<void(Renderer&)>& draw);
    // Writes the frame as PNG; false (and an error in the log) when it cannot.
    bool saveFramePng(const std::string& path);

    // Draws one scene as a whole frame: begin, visit, end; an overlay is visited above the scene.
    void drawFrame(Drawable* scene, Color4B clearColor = {0, 0, 0, 255}, Drawable* overlay = nullptr);

    // Statistics of the last finished frame (tests and benchmarks).
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int uploads = 0;
        // Pixels the frame's triangles cover, each triangle counted in the share of its bounding box
        // inside the target (exact for a picture turned by a multiple of 90 degrees): the frame's
        // area times its overdraw, which is what a software rasteriser pays for.
        double coveredPixels = 0;
    };
    const Stats& lastFrameStats() const { return lastStats_; }
    // Wall time of the last drawFrame, in seconds: the drawing, and the showing of the finished frame
    // (a window renderer's copy to the window and its swap, which waits where the driver waits for
    // the screen); the off-screen renderer shows nothing.
    double lastDrawSeconds() const { return lastDrawSeconds_; }
    double lastPresentSeconds() const { return lastPresentSeconds_; }

protected:
    Renderer() = default;
    void finishFrameStats();
    // Window renderers report how long endFrame spent showing the frame.
    void setPresentSeconds(double seconds) { presentSeconds_ = seconds; }
    // Recomputes pointsToPixels for a target of the given pixel height.
    void updateViewTransform(float targetPixelHeight);

    Stats stats_;

private:
    float pixelsPerPoint_ = 1.0f;
    Vec2 viewOrigin_;
    AffineTransform pointsToPixels_;
    Stats lastStats_;
    std::uint64_t frameCount_ = 0;
    double presentSeconds_ = 0;
    double lastDrawSeconds_ = 0;
    double lastPresentSeconds_ = 0;
};

} // namespace platform
