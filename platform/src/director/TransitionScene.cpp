#include "platform/director/TransitionScene.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "TransitionEffects.h"
#include "TransitionPainter.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"

namespace platform {

TransitionScene::~TransitionScene() = default;

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        Log::error("transition: no scene to change to");
        return false;
    }
    if (!Scene::init()) return false;
    duration_ = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    in_ = scene;
    Scene* running = Director::shared().runningScene();
    if (running && running != scene) out_ = running;
    scheduleUpdate();
    return true;
}

float TransitionScene::progress() const {
    if (frozen_) return frozenProgress_;
    if (duration_ <= 0) return 1;
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void TransitionScene::freezeAt(float progress) {
    frozen_ = true;
    frozenProgress_ = std::clamp(progress, 0.0f, 1.0f);
}

// The director enters the transition instead of the new scene and does not exit the old one: both
// run while the effect plays.
void TransitionScene::onEnter() {
    Scene::onEnter();
    if (out_) out_->onExitTransitionDidStart();
    if (in_ && !in_->isRunning()) in_->onEnter();
}

void TransitionScene::onEnterTransitionDidFinish() {
    // The new scene hears of its arrival when the effect is over (onExit), not now.
    Scene::onEnterTransitionDidFinish();
}

// Replaced by its new scene: the old one leaves for good (or, covered by a push, waits on the stack
// for its return), the new one has arrived. Replaced by anything else before the end (another scene
// change meanwhile), both scenes leave.
void TransitionScene::onExit() {
    Scene::onExit();
    letGo(out_, true);
    if (in_ && handingOver_ && Director::shared().holdsScene(in_.get()))
        in_->onEnterTransitionDidFinish();
    else
        letGo(in_, true);
}

// Dropped by the director before it ran (or after it exited): the scenes it still holds go with it.
void TransitionScene::cleanup() {
    Scene::cleanup();
    letGo(out_, false);
    letGo(in_, false);
}

// Forgets the scene. One the director still holds is its to clean up (and to exit, unless it leaves
// the screen with the transition); any other one exits and is cleaned up here, once.
void TransitionScene::letGo(RefPtr<Scene>& held, bool leavesTheScreen) {
    RefPtr<Scene> scene = std::move(held);
    held = RefPtr<Scene>();
    if (!scene) return;
    const bool directorHoldsIt = Director::shared().holdsScene(scene.get());
    if (directorHoldsIt && !leavesTheScreen) return;
    if (scene->isRunning()) scene->onExit();
    if (!directorHoldsIt) scene->cleanup();
}

void TransitionScene::update(float dt) {
    if (finished_ || frozen_) return;
    elapsed_ += std::max(dt, 0.0f);
    if (elapsed_ >= duration_) finish();
}

void TransitionScene::finish() {
    finished_ = true;
    handingOver_ = true;
    unscheduleUpdate();
    Director::shared().replaceScene(in_.get());
}

void TransitionScene::draw(Renderer& renderer, const AffineTransform& toWorld) {
    TransitionPainter painter(renderer, toWorld, outScene(), inScene());
    const float t = progress();
    std::visit([&](const auto& effect) { effect.draw(painter, t); }, effectOf(kind_));
}

} // namespace platform
