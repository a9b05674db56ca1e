#pragma once

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Scene.h"

namespace platform {

class Canvas;
class Renderer;

// A scene that shows the change from the running scene to a new one over a duration, then hands over
// to the new scene (Director::replaceScene). While it runs both scenes are running (their actions and
// timers go on), touches are off (the director's rule for transitions), and each frame shows an
// effect of the progress t = elapsed / duration in [0, 1]. The two scenes are held, not children.
//
// Subclasses draw the effect in drawTransition, in window points; the helpers below capture a scene
// into a canvas and show parts of a canvas anywhere. Everything they draw then goes through the
// transition's own transform, like any scene's: a transition squeezed to the part of the window left
// by a banner (scale Y and anchor, as every scene shown gets them) shows its effect squeezed alike,
// so nothing jumps when it hands over to its new scene.
class TransitionScene : public Scene {
public:
    ~TransitionScene() override;

    bool isTransition() const override { return true; }
    const char* kindName() const override { return "Transition"; }

    Scene* inScene() const { return in_.get(); }
    Scene* outScene() const { return out_.get(); }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    // elapsed / duration, clamped to [0, 1] (1 for a zero duration).
    float progress() const;
    // Shows the effect at a chosen progress from now on (tests and the gallery): time no longer moves
    // it and it never hands over.
    void freezeAt(float progress);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    TransitionScene() = default;
    // The outgoing scene is the director's running scene at this moment (none for the first scene).
    bool initWithDuration(float duration, Scene* scene);

    template <class T>
    static T* createTransition(float duration, Scene* scene) {
        auto* transition = new T();
        if (transition->initWithDuration(duration, scene)) {
            transition->autorelease();
            return transition;
        }
        transition->release();
        return nullptr;
    }

    // The effect at progress t.
    virtual void drawTransition(Renderer& renderer, float t) = 0;

    // [SECTION] Helpers for the effects
    // The design area (0, 0, window width, window height) in points.
    Rect windowRect() const;
    // Draws the scene as it is, moved by the effect transform (nothing for a null scene).
    void drawScene(Renderer& renderer, Scene* scene, const AffineTransform& effect = AffineTransform()) const;
    // The scene drawn into a canvas cleared to opaque black (what the frame shows behind it), in
    // window points.
    static Canvas* capture(Renderer& renderer, Scene* scene);
    // Shows the part of the canvas under `source` (window points) on the quad of `corners` (window
    // points: bottom-left, bottom-right, top-right, top-left) at the opacity.
    void drawCanvasQuad(Renderer& renderer, Canvas* canvas, const Rect& source, const Vec2 (&corners)[4],
                        std::uint8_t opacity = 255) const;
    // Shows a canvas region turned about an axis in 3D and seen in perspective: angle in degrees about
    // the vertical axis (aboutVertical) or the horizontal one, through the region's centre, scaled.
    void drawCanvasTurned(Renderer& renderer, Canvas* canvas, const Rect& region, float degrees,
                          bool aboutVertical, float scale = 1) const;
    // Where a window point of the effect is shown: through the transition's own transform.
    Vec2 shown(Vec2 windowPoint) const { return frame_.apply(windowPoint); }
    // A full-window rectangle of one colour.
    void fillWindow(Renderer& renderer, Color4B color) const;
    // Scale and clockwise turn about a point, then a move: the transform a scene is drawn through.
    static AffineTransform aboutPoint(Vec2 centre, float scale, float degreesClockwise, Vec2 move = {});
    // Deceleration and acceleration of a progress (0..1).
    static float easeOut(float t) { return 1 - (1 - t) * (1 - t); }
    static float easeIn(float t) { return t * t; }

private:
    void finish();
    static void letGo(RefPtr<Scene>& held, bool leavesTheScreen);

    AffineTransform frame_;  // the transition's node-to-world transform in the draw under way
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
    bool handingOver_ = false;  // replaced by its own new scene at the end
    bool frozen_ = false;
    float frozenProgress_ = 0;
};

} // namespace platform
