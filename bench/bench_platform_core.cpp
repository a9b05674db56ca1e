// The core platform's per-frame costs: actions on many sprites, many timers, scene turnover, and the
// teardown of many animated nodes.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/director/Director.h"
#include "platform/render/NullRenderer.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/testing/Stage.h"

using namespace platform;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Ten timers' worth of selectors (a node has one timer per selector).
class TimerNode : public Node {
public:
    static TimerNode* create() {
        auto* node = new TimerNode();
        node->init();
        node->autorelease();
        return node;
    }
    void t0(float) { ++runs; }
    void t1(float) { ++runs; }
    void t2(float) { ++runs; }
    void t3(float) { ++runs; }
    void t4(float) { ++runs; }
    void t5(float) { ++runs; }
    void t6(float) { ++runs; }
    void t7(float) { ++runs; }
    void t8(float) { ++runs; }
    void t9(float) { ++runs; }
    long runs = 0;
};

void BM_FrameOf1000SpritesWithRepeatingSequences(benchmark::State& state) {
    testing::Stage stage;
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < 1000; ++i) {
        Sprite* sprite = Sprite::create();
        sprite->setPosition(static_cast<float>(i % 40) * 12, static_cast<float>(i / 40) * 12);
        layer->addChild(sprite, i % 5);
        auto* wander = Sequence::create({MoveBy::create(0.5f + 0.001f * static_cast<float>(i), {20, 0}),
                                         ScaleTo::create(0.3f, 1.5f), MoveBy::create(0.5f, {-20, 0}),
                                         ScaleTo::create(0.3f, 1.0f)});
        sprite->runAction(RepeatForever::create(wander));
    }
    stage.run(scene);
    for (auto _ : state) Director::shared().mainLoop(kStep);
}
BENCHMARK(BM_FrameOf1000SpritesWithRepeatingSequences)->Unit(benchmark::kMicrosecond);

void BM_FrameOf1000TimersOn100Nodes(benchmark::State& state) {
    testing::Stage stage;
    Scene* scene = Scene::create();
    const SelectorTimer selectors[10] = {
        timerSelector(&TimerNode::t0), timerSelector(&TimerNode::t1), timerSelector(&TimerNode::t2),
        timerSelector(&TimerNode::t3), timerSelector(&TimerNode::t4), timerSelector(&TimerNode::t5),
        timerSelector(&TimerNode::t6), timerSelector(&TimerNode::t7), timerSelector(&TimerNode::t8),
        timerSelector(&TimerNode::t9)};
    for (int n = 0; n < 100; ++n) {
        TimerNode* node = TimerNode::create();
        scene->addChild(node);
        // A mix: every frame, and intervals from 0.05 s to 0.5 s.
        for (int t = 0; t < 10; ++t) node->schedule(selectors[t], 0.05f * static_cast<float>(t));
    }
    stage.run(scene);
    for (auto _ : state) Director::shared().mainLoop(kStep);
}
BENCHMARK(BM_FrameOf1000TimersOn100Nodes)->Unit(benchmark::kMicrosecond);

Scene* sceneOf500Nodes() {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < 50; ++i) {
        Node* group = Node::create();
        layer->addChild(group, i % 3);
        for (int j = 0; j < 8; ++j) group->addChild(Sprite::create(), j);
        group->addChild(Label::create("12", "impact_0.ttf", 14));
    }
    for (int i = 0; i < 49; ++i) layer->addChild(Sprite::create());
    return scene;  // 1 scene + 1 layer + 50 groups + 400 sprites + 50 labels + 49 sprites = 551 nodes
}

void BM_SceneOf500NodesCreatedRunAndFreed(benchmark::State& state) {
    testing::Stage stage;
    stage.run(Scene::create());
    for (auto _ : state) {
        // The replacement frees the previous scene at the swap.
        Director::shared().replaceScene(sceneOf500Nodes());
        Director::shared().mainLoop(kStep);
    }
}
BENCHMARK(BM_SceneOf500NodesCreatedRunAndFreed)->Unit(benchmark::kMicrosecond);

// 1000 sprites under six nested layers that pass their opacity and colour on, as boards and panels
// that fade are built: the deepest node's look depends on every layer above it.
Scene* sceneOfSpritesUnderCascadingLayers(std::vector<Sprite*>* sprites = nullptr) {
    Scene* scene = Scene::create();
    Node* parent = scene;
    for (int depth = 0; depth < 6; ++depth) {
        Layer* layer = Layer::create();
        layer->setCascadeOpacityEnabled(true);
        layer->setCascadeColorEnabled(true);
        layer->setOpacity(static_cast<std::uint8_t>(250 - depth));
        layer->setScale(1.01f);
        parent->addChild(layer);
        parent = layer;
    }
    for (int i = 0; i < 1000; ++i) {
        Sprite* sprite = Sprite::create();
        sprite->setContentSize({10, 10});
        sprite->setPosition(static_cast<float>(i % 40) * 12, static_cast<float>(i / 40) * 12);
        parent->addChild(sprite);
        if (sprites) sprites->push_back(sprite);
    }
    return scene;
}

// Visiting the tree as a frame draws it, through a renderer that draws nothing: the cost of the walk
// and of every node's look.
void BM_DrawWalkOf1000SpritesUnderCascadingLayers(benchmark::State& state) {
    testing::Stage stage;
    stage.run(sceneOfSpritesUnderCascadingLayers());
    NullRenderer renderer;
    for (auto _ : state) renderer.drawFrame(Director::shared().runningScene());
}
BENCHMARK(BM_DrawWalkOf1000SpritesUnderCascadingLayers)->Unit(benchmark::kMicrosecond);

// A touch tested against every one of those sprites, as a layer that checks its pieces does.
void BM_HitTestOf1000SpritesUnderCascadingLayers(benchmark::State& state) {
    testing::Stage stage;
    std::vector<Sprite*> sprites;
    stage.run(sceneOfSpritesUnderCascadingLayers(&sprites));
    for (auto _ : state) {
        int hits = 0;
        for (Sprite* sprite : sprites) {
            const Vec2 local = sprite->convertToNodeSpace({240, 160});
            hits += Rect(0, 0, 10, 10).containsPoint(local);
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_HitTestOf1000SpritesUnderCascadingLayers)->Unit(benchmark::kMicrosecond);

// A scene of `count` animated nodes as games build them: each runs a forever-action and a timer.
Scene* sceneOfAnimatedNodes(int count) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < count; ++i) {
        TimerNode* node = TimerNode::create();
        layer->addChild(node, i % 7);
        node->runAction(RepeatForever::create(MoveBy::create(0.5f, {1, 0})));
        node->schedule(timerSelector(&TimerNode::t0), 0.1f);
    }
    return scene;
}

// Replacing a running scene of N animated nodes: exit, cleanup, and freeing at the swap. The cost
// should grow in proportion to N.
void BM_TeardownOfAnimatedNodes(benchmark::State& state) {
    testing::Stage stage;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        stage.run(sceneOfAnimatedNodes(count));
        state.ResumeTiming();
        Director::shared().replaceScene(Scene::create());
        Director::shared().mainLoop(kStep);
    }
}
BENCHMARK(BM_TeardownOfAnimatedNodes)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

// Removing every child of a node holding N animated children.
void BM_RemoveAllOfAnimatedChildren(benchmark::State& state) {
    testing::Stage stage;
    const int count = static_cast<int>(state.range(0));
    Scene* scene = Scene::create();
    stage.run(scene);
    for (auto _ : state) {
        state.PauseTiming();
        Node* parent = Node::create();
        scene->addChild(parent);
        for (int i = 0; i < count; ++i) {
            TimerNode* node = TimerNode::create();
            parent->addChild(node);
            node->runAction(RepeatForever::create(MoveBy::create(0.5f, {1, 0})));
        }
        Director::shared().mainLoop(kStep);
        state.ResumeTiming();
        parent->removeAllChildren();
        state.PauseTiming();
        parent->removeFromParent();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveAllOfAnimatedChildren)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
