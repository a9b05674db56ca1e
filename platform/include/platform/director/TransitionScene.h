#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Scene.h"

namespace platform {

class Renderer;
enum class TransitionKind;  // TransitionKinds.h

// A scene that shows the change from the running scene to a new one over a duration, then hands over
// to the new scene (Director::replaceScene). While it runs both scenes are running (their actions and
// timers go on), touches are off (the director's rule for transitions), and each frame shows the
// effect of its kind (TransitionKinds.h) at the progress t = elapsed / duration in [0, 1]. The two
// scenes are held, not children. The kinds' classes are in Transitions.h.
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
    // The effect, through the transition's own transform like any scene's: a transition squeezed to
    // the part of the window left by a banner shows its effect squeezed alike, so nothing jumps when
    // it hands over to its new scene.
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    explicit TransitionScene(TransitionKind kind) : kind_(kind) {}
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

private:
    void finish();
    static void letGo(RefPtr<Scene>& held, bool leavesTheScreen);

    TransitionKind kind_;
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
