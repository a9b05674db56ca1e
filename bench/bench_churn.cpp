// Scene churn: 10,000 scene changes through the splash, the title, the hub and every game, in every
// way the director takes one (at once, through each transition kind, two replacements in one frame,
// a push and a pop). Reports the resident memory and the live objects before and after as counters:
// memory that grows with the number of changes is a leak.
//
//   build/bench/bench_churn [--benchmark_counters_tabular=true]
//
// The app is launched as bench_scenes launches it (the desktop host, the event log kept nowhere), so
// that nothing a test keeps for its asserts grows here.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <malloc.h>
#include <unistd.h>

#include "DesktopHostInstall.h"
#include "../tests/support/SceneChurn.h"
#include "platform/assets/AssetLocator.h"
#include "platform/base/EventLog.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostBridge.h"
#include "platform/host/Language.h"
#include "shell/AppDelegate.h"
#include "shell/Globals.h"
#include "shell/HostClasses.h"

using namespace platform;

namespace {

std::string assetPack() {
    const char* chosen = std::getenv("TAMBOREE_ASSET_PACK");
    return chosen && *chosen ? chosen : TAMBOREE_ASSET_PACK;
}

// Resident memory in MiB, from the kernel's page counts.
double residentMiB() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bytes the allocator has handed out and not taken back, in MiB: tells a leak from memory the
// allocator keeps for reuse.
double heapInUseMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

std::unique_ptr<testing::Stage> launchedStage() {
    testing::Stage::Options options;
    options.launch = [] {
        restoreInitialGlobals();
        Language::reset();
        Log::setMinimumLevel(LogLevel::Error);
        AssetLocator::shared().addSearchPath(assetPack());
        installDesktopHost();
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
    };
    auto stage = std::make_unique<testing::Stage>(options);
    EventLog::shared().setKeeping(false);
    stage->frame();
    return stage;
}

// Resident memory first rises while the texture cache fills with every screen's pictures (it keeps
// a texture until something asks it to drop unused ones, and the allocator keeps the pages it freed);
// what matters is that it stays where it is from then on. So the figures are taken after a first
// round through every screen, after the first 1,000 changes, and at the end.
void BM_SceneChurn(benchmark::State& state) {
    if (!std::filesystem::is_directory(assetPack())) {
        state.SkipWithError(("no generated asset pack at " + assetPack()).c_str());
        return;
    }
    const auto changes = static_cast<std::size_t>(state.range(0));
    constexpr std::size_t kEarly = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = launchedStage();
        churn::Churn churn(*stage, churn::everyScreen());
        const std::size_t round = churn::kWays * churn.screens().size();
        for (std::size_t n = 0; n < round; ++n) churn.change(n);
        churn.settle();
        const double rssFirstRound = residentMiB();
        const double heapBefore = heapInUseMiB();
        const auto liveBefore = Ref::liveObjectCount();
        state.ResumeTiming();
        double rssEarly = 0;
        for (std::size_t n = 0; n < changes; ++n) {
            churn.change(round + n);
            if (n + 1 == kEarly) rssEarly = residentMiB();
        }
        state.PauseTiming();
        churn.settle();
        const double rssEnd = residentMiB();
        state.counters["screens"] = static_cast<double>(churn.screens().size());
        state.counters["rss_first_round_MiB"] = rssFirstRound;
        state.counters["rss_1k_MiB"] = rssEarly;
        state.counters["rss_end_MiB"] = rssEnd;
        state.counters["rss_growth_after_1k_MiB"] = rssEnd - rssEarly;
        state.counters["heap_before_MiB"] = heapBefore;
        state.counters["heap_after_MiB"] = heapInUseMiB();
        state.counters["live_before"] = static_cast<double>(liveBefore);
        state.counters["live_after"] = static_cast<double>(Ref::liveObjectCount());
        stage.reset();
        state.ResumeTiming();
    }
    state.counters["changes"] = static_cast<double>(changes);
}
BENCHMARK(BM_SceneChurn)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
