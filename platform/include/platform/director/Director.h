#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/director/ResolutionPolicy.h"
#include "platform/director/ScreenFit.h"
#include "platform/input/InputQueue.h"
#include "platform/scene/Scene.h"

namespace platform {

class ActionManager;
class BackKeyDispatcher;
class Renderer;
class Scheduler;
class Touch;
class TouchDispatcher;

enum class SceneChange { Replace, Push };

// Runs the scenes: the scene stack, the next scene, pause and resume, the screen fit, and the frame.
//
// One frame (mainLoop): run the host's queued calls and deliver the queued input (touches, Back
// key, lifecycle, in the order they came); unless paused,
// advance the scheduler (actions, per-frame steps, timers); if a scene change is pending, swap it in
// now (the old scene exits, the new one enters); draw the running scene when a renderer is attached;
// drain the autorelease pool. So a change asked for during a frame takes effect in that frame's swap,
// after all of its timers; when two are asked in one frame the last wins, and the earlier scene is
// cleaned up and released without ever running.
//
// Every scene the director lets go of (replaced, popped, dropped before it ran, or held at the end) is
// cleaned up exactly once, when it is no longer running, next, nor on the stack: its actions and
// timers stop, so nothing keeps its nodes alive.
//
// Transitions: a scene whose isTransition() is true shows the outgoing and incoming scenes itself.
// When a transition becomes the next scene, the outgoing scene does not exit (the transition runs
// it); when the transition is replaced by its incoming scene, the transition exits (and in its own
// onExit exits and cleans up the outgoing scene) and the incoming scene does not enter again (the
// transition entered it); any other scene replacing a transition is entered as usual, and the
// transition lets both of its scenes go. Touches are off while a transition runs,
// and the "scene" event is emitted only for scenes that are not transitions.
class Director {
public:
    using SceneHandOverHook = std::function<void(Scene* incoming, Scene* outgoing, SceneChange kind)>;
    using LifecycleHandler = std::function<void(LifecycleEvent)>;
    using FrameStartHook = std::function<void()>;

    static Director& shared();

    // [SECTION] Scenes
    // The first scene: pushed on the empty stack; it starts running at the next frame's swap.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // The running scene stays below (it exits without cleanup) and comes back on popScene.
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    // Ends everything at the next swap: the scenes exit and are released.
    void end();
    bool hasEnded() const { return ended_; }
    Scene* runningScene() const { return runningScene_.get(); }
    Scene* nextScene() const { return nextScene_.get(); }
    std::size_t sceneStackSize() const { return sceneStack_.size(); }
    // Whether the scene is on the stack (running, about to run, or covered by a push).
    bool isInSceneStack(const Scene* scene) const;
    // Whether the director still holds the scene: running, next, or on the stack.
    bool holdsScene(const Scene* scene) const;
    // Called on every replacement (after the director took the new scene as the next one) and on every
    // push (after pushing). The platform applies no rule of its own here.
    void setSceneHandOverHook(SceneHandOverHook hook) { handOverHook_ = std::move(hook); }

    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // [SECTION] Screen
    void setFrameSize(Size pixels);
    Size frameSize() const { return screen_.frameSize(); }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The window in points: the design size once a design resolution is set, else the frame size.
    Size winSize() const { return screen_.designSize(); }
    Size winSizeInPixels() const { return screen_.frameSize(); }
    Vec2 viewToPoint(Vec2 viewPixels) const { return screen_.viewToPoint(viewPixels); }
    Vec2 pointToView(Vec2 point) const { return screen_.pointToView(point); }
    // Pixels per point (the larger of the two axes' scales).
    float contentScale() const;
    float contentScaleX() const { return screen_.scaleX(); }
    float contentScaleY() const { return screen_.scaleY(); }
    Vec2 visibleOrigin() const { return screen_.visibleOrigin(); }
    Size visibleSize() const { return screen_.visibleSize(); }
    const ScreenFit& screenFit() const { return screen_; }

    // [SECTION] Services
    Scheduler* scheduler() const { return scheduler_.get(); }
    ActionManager* actionManager() const { return actionManager_.get(); }
    TouchDispatcher* touchDispatcher() const { return touchDispatcher_.get(); }
    BackKeyDispatcher* backKeyDispatcher() const { return backKeyDispatcher_.get(); }

    // Not owned; nullptr: frames are not drawn (headless tests). The renderer's view follows the
    // screen fit.
    void setRenderer(Renderer* renderer);
    // Whether mainLoop draws each frame into the renderer (the default). Headless runs turn it off and
    // draw only when a picture of the frame is wanted (drawCurrentFrame): drawing changes nothing.
    // A frame drawn then hands the renderer up to kUploadAheadBytesPerFrame of pictures decoded ahead
    // for the next scene (at least one picture).
    void setDrawsEveryFrame(bool draws) { drawsEveryFrame_ = draws; }
    bool drawsEveryFrame() const { return drawsEveryFrame_; }
    // Draws the running scene as it stands now into the renderer; false without renderer or scene.
    bool drawCurrentFrame();
    // A node drawn above every scene, in world points, while it is set (the platform's own message
    // box); nullptr removes it. Retained; kept across scene changes, dropped by reset.
    void setOverlay(Node* overlay);
    Node* overlay() const { return overlay_.get(); }
    Renderer* renderer() const { return renderer_; }
    static constexpr std::size_t kUploadAheadBytesPerFrame = 2u << 20;

    // [SECTION] Input, queued for the next frame. Positions in view pixels (origin top left).
    void queueTouchDown(int id, Vec2 viewPixels);
    void queueTouchMove(int id, Vec2 viewPixels);
    void queueTouchUp(int id, Vec2 viewPixels);
    void queueTouchCancel(int id);
    void queueBackKey();
    void queueMenuKey();
    void queueLifecycle(LifecycleEvent event);
    // Receives the queued lifecycle events (the runner passes them to the application).
    void setLifecycleHandler(LifecycleHandler handler) { lifecycleHandler_ = std::move(handler); }
    // Runs at the start of every frame, before the input: the program pumps the host's queued calls
    // there (the host sits above the director). Kept across reset.
    void setFrameStartHook(FrameStartHook hook) { frameStartHook_ = std::move(hook); }
    // Fingers currently down.
    std::size_t activeTouchCount() const { return activeTouches_.size(); }

    // [SECTION] Frame
    void mainLoop(float dt);
    // Simulated seconds since the start (or the last reset), and frames run.
    double totalTime() const { return totalTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    // Ends everything now and frees it: scenes, timers, actions, handlers, queued input; the clock,
    // screen fit, hooks and renderer return to their defaults. Tests call it between cases.
    void reset();

private:
    void uploadPicturesDecodedAhead();
    Director();
    ~Director();

    // Makes the scene the next one; returns the one that was next (dropped unless held elsewhere).
    RefPtr<Scene> takeNextScene(Scene* scene);
    // Cleans up each of the scenes (the same one given twice counts once) that the director no
    // longer holds.
    void letGo(const RefPtr<Scene>& scene, const RefPtr<Scene>& another = RefPtr<Scene>());
    void swapScenes();
    void endNow();
    void releaseAllScenes();
    void emitSceneEvent(Scene* scene);
    void deliverInput();
    void deliverTouch(const InputEvent& event);
    void applyViewToRenderer();
    RefPtr<Touch>* findTouch(int id);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<BackKeyDispatcher> backKeyDispatcher_;

    std::vector<RefPtr<Scene>> sceneStack_;
    RefPtr<Scene> runningScene_;
    RefPtr<Node> overlay_;
    RefPtr<Scene> nextScene_;
    bool endRequested_ = false;
    bool ended_ = false;
    bool paused_ = false;
    SceneHandOverHook handOverHook_;

    ScreenFit screen_;
    Renderer* renderer_ = nullptr;
    bool drawsEveryFrame_ = true;

    InputQueue input_;
    std::vector<InputEvent> delivering_;
    std::vector<RefPtr<Touch>> activeTouches_;
    std::vector<Touch*> touchBatch_;
    LifecycleHandler lifecycleHandler_;
    FrameStartHook frameStartHook_;

    double totalTime_ = 0;
    std::uint64_t frameCount_ = 0;
};

} // namespace platform
