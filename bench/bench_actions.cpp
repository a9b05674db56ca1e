// The action manager's per-frame cost with many nodes running composed actions and grid effects,
// and how many heap allocations a frame makes (reported as the counter allocs_per_frame; steady
// frames should make none).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/actions/CallFunc.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/Eases.h"
#include "platform/actions/JumpBy.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Ripple3D.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/actions/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/director/Director.h"
#include "platform/scene/Node.h"

namespace {
// Raised by the operator new below and read before and after the timed loop; the difference is
// what the frames allocated.
std::atomic<long> allocations{0};
} // namespace

// Replaces the global operator, so allocations made inside the libraries through it count too.
// malloc(0) may return null, which would look like a failure here, hence at least 1 byte. Relaxed
// order is enough for a plain count.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// g++ 12 sees these through inlined library code and takes the malloc above for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

using namespace platform;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// One pass lasts 0.5 + 0.3 + 0.1 = 0.9 s, about 54 frames, and ends by raising `*ticks`. The jump
// takes back the 10 points of the move, so nodes do not drift. `ticks` must outlive the action.
FiniteTimeAction* busyLoop(int* ticks) {
    return RepeatForever::create(Sequence::create({
        Spawn::create({MoveBy::create(0.5f, Vec2(10, 0)), EaseSineInOut::create(ScaleTo::create(0.5f, 1.5f))}),
        JumpBy::create(0.3f, Vec2(-10, 0), 5, 2),
        DelayTime::create(0.1f),
        CallFunc::create([ticks] { ++*ticks; }),
    }));
}

void BM_ActionFrame(benchmark::State& state) {
    Director::shared().reset();
    ActionManager& manager = *Director::shared().actionManager();
    const int nodeCount = static_cast<int>(state.range(0));
    const bool withGrids = state.range(1) != 0;
    int ticks = 0;
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < nodeCount; ++i) {
        RefPtr<Node> node(Node::create());
        node->setContentSize(Size(64, 64));
        manager.addAction(busyLoop(&ticks), node.get(), false);
        // Every tenth node gets a ripple: 100 of 1000.
        if (withGrids && i % 10 == 0) {
            manager.addAction(RepeatForever::create(Ripple3D::create(1, 16, 12, Vec2(32, 32), 30, 2, 5)), node.get(), false);
        }
        nodes.push_back(node);
    }
    // Emptied before measuring, so that releasing what the set-up left in the pool is not part of
    // a timed frame. `nodes` keeps its own references.
    AutoreleasePool::shared().drain();
    // 120 steps are 2 s, more than two passes of the 0.9 s loop, so each action in it has started
    // at least once before counting begins.
    for (int i = 0; i < 120; ++i) manager.update(kStep);  // past the first starts

    long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        manager.update(kStep);
        ++frames;
    }
    // Taken before the counters are filled in, since adding entries to that map allocates as well.
    long made = allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? double(made) / double(frames) : 0;
    state.counters["ticks"] = ticks;
    // The call-backs hold the address of the local `ticks`, so nodes and director state are
    // cleared before this function returns.
    nodes.clear();
    Director::shared().reset();
    AutoreleasePool::shared().drain();
}
// The pairs are node count and grid flag; the last two differ only in the flag, so their gap is
// the cost of the ripples.
BENCHMARK(BM_ActionFrame)->Args({100, 0})->Args({1000, 0})->Args({1000, 1});

} // namespace

BENCHMARK_MAIN();
