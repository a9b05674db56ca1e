#include "platform/director/Director.h"

#include <algorithm>
#include <typeinfo>

#include "platform/actions/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EventLog.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/input/BackKeyDispatcher.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/assets/TextureCache.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Layer.h"
#include "platform/scheduler/Scheduler.h"

namespace platform {

namespace {
// A node made before anything asked for the director still finds its runtime: asking makes it.
const bool installerSet = (Runtime::setInstaller([] { Director::shared(); }), true);
} // namespace

Director& Director::shared() {
    // Never destroyed: nodes freed during the program's exit still reach their scheduler.
    static Director* instance = new Director();
    return *instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      backKeyDispatcher_(std::make_unique<BackKeyDispatcher>()) {
    scheduler_->setActionManager(actionManager_.get());
    Runtime::install({scheduler_.get(), actionManager_.get(), touchDispatcher_.get(), backKeyDispatcher_.get(),
                      [this] { return winSize(); }, [this] { return renderer_; }});
}

Director::~Director() = default;

// [SECTION] Scenes

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        Log::error("runWithScene: the scene is null");
        return;
    }
    if (!sceneStack_.empty()) {
        Log::warning("runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        Log::error("replaceScene: the scene is null");
        return;
    }
    if (sceneStack_.empty()) {
        pushScene(scene);
        return;
    }
    // Replacing a scene pushed in this same frame leaves the running one as the push would (kept
    // below); the running scene, once no longer on the stack, is cleaned up at the swap.
    RefPtr<Scene> replaced = std::move(sceneStack_.back());
    sceneStack_.back() = scene;
    letGo(takeNextScene(scene), replaced);
    if (handOverHook_) handOverHook_(scene, runningScene_.get(), SceneChange::Replace);
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        Log::error("pushScene: the scene is null");
        return;
    }
    if (sceneStack_.empty()) ended_ = false;
    sceneStack_.emplace_back(scene);
    letGo(takeNextScene(scene));
    if (handOverHook_) handOverHook_(scene, runningScene_.get(), SceneChange::Push);
}

void Director::popScene() {
    if (sceneStack_.empty()) return;
    RefPtr<Scene> popped = std::move(sceneStack_.back());
    sceneStack_.pop_back();
    if (sceneStack_.empty()) {
        end();
        return;
    }
    letGo(takeNextScene(sceneStack_.back().get()), popped);
}

void Director::popToRootScene() {
    if (sceneStack_.size() <= 1) return;
    std::vector<RefPtr<Scene>> popped(std::make_move_iterator(sceneStack_.begin() + 1),
                                      std::make_move_iterator(sceneStack_.end()));
    sceneStack_.resize(1);
    popped.push_back(takeNextScene(sceneStack_.front().get()));
    // The covered scenes go now; the running one at the swap.
    for (std::size_t i = 0; i < popped.size(); ++i)
        if (std::find(popped.begin(), popped.begin() + static_cast<std::ptrdiff_t>(i), popped[i]) ==
            popped.begin() + static_cast<std::ptrdiff_t>(i))
            letGo(popped[i]);
}

void Director::end() { endRequested_ = true; }

bool Director::isInSceneStack(const Scene* scene) const {
    return std::any_of(sceneStack_.begin(), sceneStack_.end(),
                       [scene](const RefPtr<Scene>& entry) { return entry.get() == scene; });
}

bool Director::holdsScene(const Scene* scene) const {
    return scene == runningScene_.get() || scene == nextScene_.get() || isInSceneStack(scene);
}

RefPtr<Scene> Director::takeNextScene(Scene* scene) {
    RefPtr<Scene> earlier = std::move(nextScene_);
    nextScene_ = scene;
    return earlier;
}

// A scene the director no longer holds (not running, next nor on the stack) is cleaned up now, once:
// the action manager would otherwise keep every node of it that runs an action. The running scene
// goes at the swap, and a scene that still runs is a transition's to let go.
void Director::letGo(const RefPtr<Scene>& scene, const RefPtr<Scene>& another) {
    for (const RefPtr<Scene>* dropped : {&scene, &another}) {
        if (dropped == &another && another == scene) break;
        Scene* candidate = dropped->get();
        if (!candidate || holdsScene(candidate) || candidate->isRunning()) continue;
        candidate->cleanup();
    }
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::swapScenes() {
    if (endRequested_) {
        endNow();
        return;
    }
    if (!nextScene_) return;
    RefPtr<Scene> incoming = std::move(nextScene_);
    nextScene_ = RefPtr<Scene>();
    if (incoming == runningScene_) return;  // a push taken back in the same frame
    RefPtr<Scene> outgoing = runningScene_;
    const bool outgoingIsTransition = outgoing && outgoing->isTransition();
    const bool incomingIsTransition = incoming->isTransition();
    // A covered scene waits on the stack; a replaced or popped one goes for good. A transition
    // arriving runs the outgoing scene on and lets it go itself.
    if (outgoing && !incomingIsTransition && outgoing->isRunning()) {
        outgoing->onExit();
        if (!isInSceneStack(outgoing.get())) outgoing->cleanup();
    }
    runningScene_ = incoming;
    // A transition has entered its own new scene already; any other scene arriving is entered here.
    if (!outgoingIsTransition || !incoming->isRunning()) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
    touchDispatcher_->setEnabled(!incomingIsTransition);
    if (!incomingIsTransition) emitSceneEvent(incoming.get());
    // A replaced scene nobody else holds is freed here with all its nodes; then the pictures only it
    // used may go (the cache keeps the unused ones within its budget).
    outgoing = RefPtr<Scene>();
    TextureCache::shared().trimUnused();
}

void Director::endNow() {
    endRequested_ = false;
    ended_ = true;
    releaseAllScenes();
    touchDispatcher_->setEnabled(true);
}

// The running scene exits; it and every other scene the director holds are cleaned up once each.
void Director::releaseAllScenes() {
    std::vector<RefPtr<Scene>> held;
    held.reserve(sceneStack_.size() + 2);
    held.push_back(std::move(runningScene_));
    held.push_back(std::move(nextScene_));
    for (RefPtr<Scene>& scene : sceneStack_) held.push_back(std::move(scene));
    runningScene_ = RefPtr<Scene>();
    nextScene_ = RefPtr<Scene>();
    sceneStack_.clear();
    if (held.front() && held.front()->isRunning()) held.front()->onExit();
    for (std::size_t i = 0; i < held.size(); ++i) {
        Scene* scene = held[i].get();
        const bool seen = std::any_of(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(i),
                                      [scene](const RefPtr<Scene>& earlier) { return earlier.get() == scene; });
        if (scene && !seen) scene->cleanup();
    }
}

void Director::emitSceneEvent(Scene* scene) {
    const Node* named = scene;
    for (Node* child : scene->children()) {
        if (dynamic_cast<Layer*>(child)) {
            named = child;
            break;
        }
    }
    EventLog::shared().emit("scene", {{"class", demangledTypeName(typeid(*named))}});
}

// [SECTION] Screen

void Director::setFrameSize(Size pixels) {
    screen_.setFrameSize(pixels);
    applyViewToRenderer();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    screen_.setDesignResolutionSize(width, height, policy);
    applyViewToRenderer();
}

float Director::contentScale() const { return std::max(screen_.scaleX(), screen_.scaleY()); }

void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
    applyViewToRenderer();
}

void Director::applyViewToRenderer() {
    if (renderer_) renderer_->setView(screen_.scaleX(), screen_.viewportOrigin());
}

// [SECTION] Input

void Director::queueTouchDown(int id, Vec2 viewPixels) {
    input_.push({InputEvent::Kind::TouchDown, id, viewPixels, {}});
}

void Director::queueTouchMove(int id, Vec2 viewPixels) {
    input_.push({InputEvent::Kind::TouchMove, id, viewPixels, {}});
}

void Director::queueTouchUp(int id, Vec2 viewPixels) {
    input_.push({InputEvent::Kind::TouchUp, id, viewPixels, {}});
}

void Director::queueTouchCancel(int id) { input_.push({InputEvent::Kind::TouchCancel, id, {}, {}}); }

void Director::queueBackKey() { input_.push({InputEvent::Kind::BackKey, 0, {}, {}}); }

void Director::queueMenuKey() { input_.push({InputEvent::Kind::MenuKey, 0, {}, {}}); }

void Director::queueLifecycle(LifecycleEvent event) {
    input_.push({InputEvent::Kind::Lifecycle, 0, {}, event});
}

void Director::deliverInput() {
    if (input_.empty()) return;
    input_.takeAll(delivering_);
    for (const InputEvent& event : delivering_) {
        switch (event.kind) {
            case InputEvent::Kind::BackKey: backKeyDispatcher_->dispatchBackKey(); break;
            case InputEvent::Kind::MenuKey: backKeyDispatcher_->dispatchMenuKey(); break;
            case InputEvent::Kind::Lifecycle:
                if (lifecycleHandler_) lifecycleHandler_(event.lifecycle);
                break;
            default: deliverTouch(event); break;
        }
    }
    delivering_.clear();
}

RefPtr<Touch>* Director::findTouch(int id) {
    for (RefPtr<Touch>& touch : activeTouches_)
        if (touch->id() == id) return &touch;
    return nullptr;
}

void Director::deliverTouch(const InputEvent& event) {
    const Vec2 point = screen_.viewToPoint(event.viewPosition);
    RefPtr<Touch>* active = findTouch(event.touchId);
    if (event.kind == InputEvent::Kind::TouchDown && active) {
        // A finger cannot go down twice: the old touch is cancelled first.
        InputEvent cancel = event;
        cancel.kind = InputEvent::Kind::TouchCancel;
        deliverTouch(cancel);
        active = nullptr;
    }
    if (event.kind != InputEvent::Kind::TouchDown && !active) return;  // not down: nothing to move or lift
    RefPtr<Touch> touch = active ? *active : RefPtr<Touch>(Touch::create(event.touchId, point, event.viewPosition));
    if (event.kind == InputEvent::Kind::TouchMove || event.kind == InputEvent::Kind::TouchUp)
        touch->moveTo(point, event.viewPosition);
    touchBatch_.assign(1, touch.get());
    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
            activeTouches_.push_back(touch);
            touchDispatcher_->touchesBegan(touchBatch_);
            break;
        case InputEvent::Kind::TouchMove: touchDispatcher_->touchesMoved(touchBatch_); break;
        case InputEvent::Kind::TouchUp:
        case InputEvent::Kind::TouchCancel:
            std::erase(activeTouches_, touch);
            if (event.kind == InputEvent::Kind::TouchUp)
                touchDispatcher_->touchesEnded(touchBatch_);
            else
                touchDispatcher_->touchesCancelled(touchBatch_);
            break;
        default: break;
    }
    touchBatch_.clear();
}

// [SECTION] Frame

void Director::mainLoop(float dt) {
    if (ended_) {
        AutoreleasePool::shared().drain();
        return;
    }
    totalTime_ += dt;
    ++frameCount_;
    EventLog::shared().setClock(totalTime_, frameCount_);
    // The host's queued calls run first, as input does, on this (the main) thread.
    if (frameStartHook_) frameStartHook_();
    deliverInput();
    if (!paused_) scheduler_->update(dt);
    swapScenes();
    if (drawsEveryFrame_) {
        drawCurrentFrame();
        uploadPicturesDecodedAhead();
    }
    AutoreleasePool::shared().drain();
}

// The next scene's pictures go to the renderer a few at a time while this scene is shown, so that
// the next scene's first frame finds them there.
void Director::uploadPicturesDecodedAhead() {
    if (!renderer_) return;
    for (Texture* texture : TextureCache::shared().adoptDecodedAhead(kUploadAheadBytesPerFrame))
        renderer_->prepareTexture(texture);
}

bool Director::drawCurrentFrame() {
    if (!renderer_ || !runningScene_) return false;
    renderer_->drawFrame(runningScene_.get(), {0, 0, 0, 255}, overlay_.get());
    return true;
}

void Director::setOverlay(Node* overlay) { overlay_ = overlay; }

void Director::reset() {
    endRequested_ = false;
    releaseAllScenes();
    activeTouches_.clear();
    input_.clear();
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1);
    actionManager_->removeAll();
    touchDispatcher_->removeAllDelegates();
    touchDispatcher_->setEnabled(true);
    backKeyDispatcher_->removeAllDelegates();
    paused_ = ended_ = false;
    handOverHook_ = nullptr;
    overlay_ = RefPtr<Node>();
    lifecycleHandler_ = nullptr;
    renderer_ = nullptr;
    drawsEveryFrame_ = true;
    screen_ = ScreenFit();
    totalTime_ = 0;
    frameCount_ = 0;
    EventLog::shared().setClock(0, 0);
    // Freeing objects may hand new ones to the pool; a few rounds empty it.
    for (int round = 0; round < 8 && AutoreleasePool::shared().size() > 0; ++round)
        AutoreleasePool::shared().drain();
}

} // namespace platform
