#pragma once

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace platform {

class Canvas;
class Renderer;
class Scene;

// What a transition effect draws with in one frame: the two scenes, and ways to show them or
// pictures of them in window points. Everything goes through the transition's own transform, like
// any scene's: a transition squeezed to the part of the window left by a banner (scale Y and anchor,
// as every scene shown gets them) shows its effect squeezed alike, so nothing jumps when it hands
// over to its new scene.
class TransitionPainter {
public:
    TransitionPainter(Renderer& renderer, const AffineTransform& frame, Scene* outScene, Scene* inScene)
        : renderer_(renderer), frame_(frame), out_(outScene), in_(inScene) {}

    Renderer& renderer() const { return renderer_; }
    // The scene being left (none for the first scene) and the one arriving.
    Scene* outScene() const { return out_; }
    Scene* inScene() const { return in_; }

    // The design area (0, 0, window width, window height) in points.
    Rect windowRect() const;
    // Draws the scene as it is, moved by the effect transform (nothing for a null scene).
    void drawScene(Scene* scene, const AffineTransform& effect = AffineTransform()) const;
    // The scene drawn into a canvas cleared to opaque black (what the frame shows behind it), in
    // window points.
    Canvas* capture(Scene* scene) const;
    // Draws the new scene whole and returns a picture of the old one, to be shown over it in pieces.
    Canvas* drawNewSceneUnderPictureOfOld() const;
    // Shows the part of the canvas under `source` (window points) on the quad of `corners` (window
    // points: bottom-left, bottom-right, top-right, top-left) at the opacity.
    void drawCanvasQuad(Canvas* canvas, const Rect& source, const Vec2 (&corners)[4],
                        std::uint8_t opacity = 255) const;
    // Shows a canvas region turned about an axis in 3D and seen in perspective: angle in degrees about
    // the vertical axis (aboutVertical) or the horizontal one, through the region's centre, scaled.
    void drawCanvasTurned(Canvas* canvas, const Rect& region, float degrees, bool aboutVertical,
                          float scale = 1) const;
    // Where a window point of the effect is shown: through the transition's own transform.
    Vec2 shown(Vec2 windowPoint) const { return frame_.apply(windowPoint); }
    // A full-window rectangle of one colour.
    void fillWindow(Color4B color) const;

    // Scale and clockwise turn about a point, then a move: the transform a scene is drawn through.
    static AffineTransform aboutPoint(Vec2 centre, float scale, float degreesClockwise, Vec2 move = {});
    // Deceleration and acceleration of a progress (0..1).
    static float easeOut(float t) { return 1 - (1 - t) * (1 - t); }
    static float easeIn(float t) { return t * t; }

private:
    Renderer& renderer_;
    AffineTransform frame_;  // the transition's node-to-world transform
    Scene* out_;
    Scene* in_;
};

} // namespace platform
