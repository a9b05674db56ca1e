#include "platform/director/TransitionScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

// Cells a turned canvas is cut into along each side, so that the perspective looks straight.
constexpr int kTurnStrips = 24;

} // namespace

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
    frame_ = toWorld;
    drawTransition(renderer, progress());
}

// [SECTION] Helpers

Rect TransitionScene::windowRect() const {
    Size win = Director::shared().winSize();
    return {0, 0, win.width, win.height};
}

void TransitionScene::drawScene(Renderer& renderer, Scene* scene, const AffineTransform& effect) const {
    if (scene) scene->visit(renderer, frame_.concat(effect));
}

Canvas* TransitionScene::capture(Renderer& renderer, Scene* scene) {
    Canvas* canvas = renderer.beginCanvas({0, 0, 0, 255});
    if (scene) scene->visit(renderer, AffineTransform());
    renderer.endCanvas();
    return canvas;
}

void TransitionScene::drawCanvasQuad(Renderer& renderer, Canvas* canvas, const Rect& source,
                                     const Vec2 (&corners)[4], std::uint8_t opacity) const {
    if (opacity == 0) return;
    const Color4B color{255, 255, 255, opacity};
    const Vertex quad[4] = {
        {shown(corners[0]), color, renderer.canvasCoordinate({source.minX(), source.minY()})},
        {shown(corners[1]), color, renderer.canvasCoordinate({source.maxX(), source.minY()})},
        {shown(corners[2]), color, renderer.canvasCoordinate({source.maxX(), source.maxY()})},
        {shown(corners[3]), color, renderer.canvasCoordinate({source.minX(), source.maxY()})},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawCanvasTriangles(canvas, quad, 4, kIndices, 6, BlendMode::Normal);
}

void TransitionScene::drawCanvasTurned(Renderer& renderer, Canvas* canvas, const Rect& region, float degrees,
                                       bool aboutVertical, float scale) const {
    const float radians = degrees * 3.14159265f / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    if (std::abs(cosine) < 1e-3f) return;  // seen edge on
    const Vec2 centre{region.midX(), region.midY()};
    const float eye = region.size.height / 2 / std::tan(3.14159265f / 6);
    // A point of the region, turned and seen from the eye above the centre.
    auto place = [&](Vec2 p) {
        Vec2 offset = (p - centre) * scale;
        float along = aboutVertical ? offset.x : offset.y;
        float z = along * sine;
        float turned = along * cosine;
        float factor = eye / std::max(eye - z, eye * 0.05f);
        Vec2 flat = aboutVertical ? Vec2(turned, offset.y) : Vec2(offset.x, turned);
        return shown(centre + flat * factor);
    };
    // A grid rather than strips: the picture is mapped per triangle, and small cells keep the
    // perspective's seams out of sight.
    static std::vector<Vertex> vertices;  // reused from frame to frame
    static std::vector<int> indices;
    vertices.clear();
    indices.clear();
    const Color4B color{255, 255, 255, 255};
    for (int i = 0; i <= kTurnStrips; ++i) {
        for (int j = 0; j <= kTurnStrips; ++j) {
            Vec2 p{region.minX() + region.size.width * i / kTurnStrips, region.minY() + region.size.height * j / kTurnStrips};
            vertices.push_back({place(p), color, renderer.canvasCoordinate(p)});
        }
    }
    for (int i = 0; i < kTurnStrips; ++i) {
        for (int j = 0; j < kTurnStrips; ++j) {
            int k = i * (kTurnStrips + 1) + j;
            for (int index : {k, k + kTurnStrips + 1, k + kTurnStrips + 2, k, k + kTurnStrips + 2, k + 1}) indices.push_back(index);
        }
    }
    renderer.drawCanvasTriangles(canvas, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                 static_cast<int>(indices.size()), BlendMode::Normal);
}

AffineTransform TransitionScene::aboutPoint(Vec2 centre, float scale, float degreesClockwise, Vec2 move) {
    const float radians = degreesClockwise * 3.14159265f / 180.0f;
    const float c = std::cos(radians) * scale;
    const float s = std::sin(radians) * scale;
    // p' = centre + move + R S (p - centre), clockwise in a y-up world.
    AffineTransform t{c, -s, s, c, 0, 0};
    t.tx = centre.x + move.x - (t.a * centre.x + t.c * centre.y);
    t.ty = centre.y + move.y - (t.b * centre.x + t.d * centre.y);
    return t;
}

void TransitionScene::fillWindow(Renderer& renderer, Color4B color) const {
    renderer.fillRect(frame_, windowRect(), color);
}

} // namespace platform
