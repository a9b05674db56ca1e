// One frame of each screen of the kScreens table (the title screen, the game hub and every game), on
// the generated asset pack: the update alone (the director's frame without a renderer), the drawing
// at 960 x 640 off screen and in a window (xvfb-run -a; skipped when SDL cannot open one), a
// screenshot, and the creation of each screen with the texture cache already warm. A screen adds
// one line to the table and gets every row. The title and the hub are also made with a cold cache,
// with and without their pictures decoded ahead.
//
// The app is launched as the program launches it (the pack as the search path, the app delegate's
// launch with the 480 x 320 no-border design resolution, the desktop host answering the host calls),
// on a headless stage with the recording audio back end. The log is kept to warnings, so that the
// desktop host's info line for each call stays out of the table. The screen under test then replaces
// the splash and runs a while first (its settle time), so that what is measured is the screen as a
// child plays in it: the hub's opening scroll over, the rabbit popping up, the fish pick's pond
// full of creatures.
//
// Scene changes: for every game the hub can open (one row each as games are wired), the time from the
// station's call-back to the game's first frame drawn, off screen and in a window: the call-back
// makes the game's scene, the next frame tears the hub down, enters the game and draws it. The game
// has been opened once before, so the texture cache is warm.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DesktopHostInstall.h"
#include "games/animal_race/AnimalRace1.h"
#include "games/animal_race/AnimalRaceLevel.h"
#include "games/basketball/Basketball1.h"
#include "games/football/football.h"
#include "games/egg_shooting/Egg_Shooting.h"
#include "games/fish_pick/FishPick.h"
#include "games/duck_shooting/DuckShooting.h"
#include "games/frog_fun/FrogFun.h"
#include "games/lion/HelloWorld_lion.h"
#include "games/mouse/MouseGame.h"
#include "games/rabbit/RabbitGame.h"
#include "games/teddy_attack/Teddy_Attack.h"
#include "menus/GameRegistry.h"
#include "menus/HelloWorld.h"
#include "menus/mainscreen.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/SpriteFrameCache.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostBridge.h"
#include "platform/host/Language.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/testing/Stage.h"
#include "shell/AppDelegate.h"
#include "shell/Globals.h"
#include "shell/HostClasses.h"

using namespace platform;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kFrameWidth = 960;
constexpr int kFrameHeight = 640;

// The generated pack; TAMBOREE_ASSET_PACK in the environment points elsewhere.
std::string assetPack() {
    const char* chosen = std::getenv("TAMBOREE_ASSET_PACK");
    return chosen && *chosen ? chosen : TAMBOREE_ASSET_PACK;
}

bool packPresent() { return std::filesystem::is_directory(assetPack()); }

// CPU time of every thread of the process, the software GL driver's rasterising threads included:
// on a loaded machine their wall time says more about the load than about the work.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Screen {
    const char* name;  // the rows' names: BM_<name>Update, BM_<name>DrawOffscreen, ...
    std::function<Scene*()> makeScene;
    float settleSeconds;  // how long it runs before it is measured
    int updateIterations = 0;  // 0: as many as the library picks
};

const Screen kTitle{"Title", [] { return mainscreen::scene(); }, 1.0f};
const Screen kHub{"Hub", [] { return HelloWorld::scene(); }, 11.0f};
const Screen kBasketball{"Basketball", [] { return Basketball1::scene(); }, 3.0f};

// Every screen measured, one line each.
const Screen kScreens[] = {
    kTitle,
    kHub,
    {"Rabbit", [] { return RabbitGame::scene(); }, 3.0f},
    {"TeddyAttack", [] { return Teddy_Attack::scene(); }, 4.0f},
    {"FrogFun", [] { return FrogFun::scene(); }, 3.0f},
    {"Lion", [] { return HelloWorld_lion::scene(); }, 3.0f},
    // 3 s into a level-6 mouse game: the arrow moves by itself and the river shimmers.
    {"Mouse",
     [] {
         MOUSE_LEVEL_NO = 6;
         return MouseGame::scene();
     },
     3.0f},
    kBasketball,
    // A later level, which skips the choice screen: measured racing, with waves of panel buttons
    // sliding. 50 s of race from the settled start: the opponents reach the flag later, so every
    // update measured races.
    {"AnimalRace",
     [] {
         Level = 2;
         User_Character = 1;
         return AnimalRace1::scene();
     },
     8.0f, 3000},
    {"Football", [] { return football::scene(); }, 3.0f},
    {"EggShooting", [] { return Egg_Shooting::scene(); }, 3.0f},
    {"FishPick", [] { return FishPick::scene(); }, 20.0f},
    // Past the boat's first crossing, with every pool under way.
    {"Duck", [] { return DuckShooting::scene(); }, 21.0f},
};

// A stage on which the app has launched and the screen runs.
std::unique_ptr<testing::Stage> stageRunning(const Screen& screen) {
    testing::Stage::Options options;
    options.frameSize = Size(kFrameWidth, kFrameHeight);
    options.launch = [] {
        restoreInitialGlobals();
        Language::reset();
        Log::setMinimumLevel(LogLevel::Warning);
        AssetLocator::shared().addSearchPath(assetPack());
        installDesktopHost();
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
    };
    auto stage = std::make_unique<testing::Stage>(options);
    stage->frame();  // the splash runs
    stage->run(screen.makeScene());
    stage->advance(screen.settleSeconds);
    return stage;
}

bool skipWithoutPack(benchmark::State& state) {
    if (packPresent()) return false;
    state.SkipWithError(("no asset pack at " + assetPack() + " (scripts/generate-assets makes it)").c_str());
    return true;
}

// [SECTION] Update: the director's frame without a renderer (input, scheduler, actions, timers,
// autorelease pool).

// Actions running in the tree: shows that the frames measured animate the whole screen.
unsigned runningActions(Node* node) {
    unsigned count = node->numberOfRunningActions();
    for (Node* child : node->children()) count += runningActions(child);
    return count;
}

void updateFrames(benchmark::State& state, const Screen& screen) {
    if (skipWithoutPack(state)) return;
    auto stage = stageRunning(screen);
    Director& director = Director::shared();
    for (auto _ : state) director.mainLoop(kStep);
    state.counters["actions"] = runningActions(director.runningScene());
}


// The basketball's own per-frame step alone (the world's fixed step, the sprites following their
// bodies, the hoops sliding, the goal and bonus tests), with a ball in flight and all three hoops
// sliding after a throw that scored in each.
void BM_BasketballPhysicsStep(benchmark::State& state) {
    if (skipWithoutPack(state)) return;
    auto stage = stageRunning(kBasketball);
    auto* game = stage->runningLayer<Basketball1>();
    const auto throwHigh = [&] { stage->drag(512, 125, 512, 425, 10 * kStep); };
    throwHigh();
    stage->advance(3);
    throwHigh();
    for (auto _ : state) game->update(kStep);
    state.counters["goals"] = game->goals();
    state.counters["bodies"] = game->physics().world().GetBodyCount();
}

// [SECTION] Drawing the running scene as it stands, through the director's screen fit.

void drawFrames(benchmark::State& state, const Screen& screen, SdlRenderer& renderer) {
    if (skipWithoutPack(state)) return;
    auto stage = stageRunning(screen);
    Director& director = Director::shared();
    director.setRenderer(&renderer);
    director.drawCurrentFrame();  // the pictures' first upload is not what is measured
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        director.drawCurrentFrame();
        SDL_RenderFlush(renderer.sdlRenderer());
    }
    state.counters["cpuAllThreadsMs"] = (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["drawCalls"] = renderer.lastFrameStats().drawCalls;
    state.counters["overdraw"] = renderer.lastFrameStats().coveredPixels / (renderer.pixelSize().width * renderer.pixelSize().height);
    state.counters["triangles"] = renderer.lastFrameStats().triangles;
    director.setRenderer(nullptr);
}

OffscreenRenderer& offscreen() {
    static auto renderer = OffscreenRenderer::create(kFrameWidth, kFrameHeight);
    return *renderer;
}

bool displayPresent() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The window and its renderer, made on first use and closed when the benchmarks are done.
struct BenchWindow {
    SDL_Window* sdl = nullptr;
    std::unique_ptr<WindowRenderer> renderer;
    bool tried = false;  // opened once at most

    // The video subsystem stays: quitting it unloads the GL driver, whose own leftovers LeakSanitizer
    // would then report without names. (libdbus, which SDL's X11 video opens, keeps 1 KiB for ever.)
    void close() {
        renderer.reset();
        if (sdl) SDL_DestroyWindow(sdl);
        sdl = nullptr;
    }
};

BenchWindow& benchWindow() {
    static BenchWindow shared;
    return shared;
}

// The window's renderer, or nothing when no display is available. Without a display SDL may still
// make a "window" through its off-screen video driver; that is no window, so it is not used.
WindowRenderer* window() {
    BenchWindow& window = benchWindow();
    if (!window.tried && displayPresent()) {
        window.tried = true;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
        window.sdl = SDL_CreateWindow("bench_scenes", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kFrameWidth,
                                      kFrameHeight, 0);
        if (window.sdl) window.renderer = WindowRenderer::create(window.sdl, false);
    }
    return window.renderer.get();
}

void drawInWindow(benchmark::State& state, const Screen& screen) {
    WindowRenderer* renderer = window();
    if (!renderer) {
        state.SkipWithError("no window (run under xvfb-run -a)");
        return;
    }
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + "/" + renderer->driverName());
    drawFrames(state, screen, *renderer);
}


// [SECTION] Screenshots: the frame drawn off screen above, read back and written as PNG (the drawing
// itself is not in the measured time, so the row compares with the drawing rows).

void screenshots(benchmark::State& state, const Screen& screen) {
    if (skipWithoutPack(state)) return;
    auto stage = stageRunning(screen);
    Director& director = Director::shared();
    director.setRenderer(&offscreen());
    director.drawCurrentFrame();
    const std::string path = (std::filesystem::temp_directory_path() / "bench_scenes_screenshot.png").string();
    for (auto _ : state) {
        if (!offscreen().saveFramePng(path)) {
            state.SkipWithError(("cannot write " + path).c_str());
            break;
        }
    }
    state.counters["kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
    std::filesystem::remove(path);
    director.setRenderer(nullptr);
}


// [SECTION] Creation with a warm texture cache: the scene factory alone. Each new scene is then let
// go the way the director lets a replaced scene go (cleanup, release), outside the measured time.

// Makes one scene of the screen (measured), then lets it go as the director lets a replaced scene go
// (not measured).
void makeAndLetGo(benchmark::State& state, const Screen& screen) {
    RefPtr<Scene> scene(screen.makeScene());
    benchmark::DoNotOptimize(scene.get());
    state.PauseTiming();
    scene->cleanup();
    scene = nullptr;
    AutoreleasePool::shared().drain();
    state.ResumeTiming();
}

void creations(benchmark::State& state, const Screen& screen) {
    if (skipWithoutPack(state)) return;
    auto stage = stageRunning(screen);  // its pictures, sheets and fonts are loaded by now
    state.counters["textures"] = static_cast<double>(TextureCache::shared().textureCount());
    for (auto _ : state) {
        makeAndLetGo(state, screen);
    }
}


// [SECTION] Creation with a cold texture cache: the title and the hub made with none of their
// pictures decoded, each picture decoded when asked for (no workers) or side by side on the workers
// as the scene asks for its own, and made once their pictures have been decoded ahead (the decoding
// itself, which runs while the scene before is shown, outside the measured time). Each iteration
// starts from an empty texture and sprite frame cache.

enum class ColdStart { NoWorkers, SideBySide, DecodedAhead };

void coldCreations(benchmark::State& state, const Screen& screen, const std::vector<std::string>& pictures,
                   ColdStart start) {
    if (skipWithoutPack(state)) return;
    auto stage = stageRunning(screen);
    TextureCache& cache = TextureCache::shared();
    const int threads = cache.decodeThreads();
    if (start == ColdStart::NoWorkers) cache.setDecodeThreads(0);
    for (auto _ : state) {
        state.PauseTiming();
        cache.removeAllTextures();
        SpriteFrameCache::shared().removeSpriteFrames();
        if (start == ColdStart::DecodedAhead) {
            cache.decodeAhead(pictures);
            cache.waitForDecodesAhead();
        }
        state.ResumeTiming();
        makeAndLetGo(state, screen);
    }
    state.counters["textures"] = static_cast<double>(cache.textureCount());
    state.counters["threads"] = cache.decodeThreads();
    cache.setDecodeThreads(threads);
}

// The first frame of the title or the hub drawn in the window, its pictures decoded ahead but never
// shown before: what that frame costs beyond a steady one (BM_<screen>DrawWindow) is the pictures'
// upload, measured up to the driver's flush.
void firstDrawsInWindow(benchmark::State& state, const Screen& screen, const std::vector<std::string>& pictures) {
    if (skipWithoutPack(state)) return;
    WindowRenderer* renderer = window();
    if (!renderer) {
        state.SkipWithError("no window (run under xvfb-run -a)");
        return;
    }
    auto stage = stageRunning(screen);
    Director& director = Director::shared();
    TextureCache& cache = TextureCache::shared();
    double uploads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stage->run(Scene::create());  // the screen and its pictures go
        cache.removeAllTextures();
        SpriteFrameCache::shared().removeSpriteFrames();
        AutoreleasePool::shared().drain();
        cache.decodeAhead(pictures);
        cache.waitForDecodesAhead();
        stage->run(screen.makeScene());
        director.setRenderer(renderer);
        state.ResumeTiming();
        director.drawCurrentFrame();
        SDL_RenderFlush(renderer->sdlRenderer());
        state.PauseTiming();
        uploads += renderer->lastFrameStats().uploads;
        director.setRenderer(nullptr);
        state.ResumeTiming();
    }
    state.counters["uploads"] = uploads / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void registerColdCreations() {
    struct Row {
        const Screen& screen;
        std::vector<std::string> (*pictures)();
    };
    static const Row kRows[] = {{kTitle, &mainscreen::pictureFiles}, {kHub, &HelloWorld::pictureFiles}};
    static const std::pair<ColdStart, const char*> kStarts[] = {{ColdStart::NoWorkers, "ColdCacheNoWorkers"},
                                                               {ColdStart::SideBySide, "ColdCache"},
                                                               {ColdStart::DecodedAhead, "DecodedAhead"}};
    for (const Row& row : kRows) {
        for (const auto& [start, suffix] : kStarts) {
            const std::string name = std::string("BM_") + row.screen.name + "Creation" + suffix;
            benchmark::RegisterBenchmark(name.c_str(), [&row, start](benchmark::State& state) {
                coldCreations(state, row.screen, row.pictures(), start);
            })->Unit(benchmark::kMillisecond);
        }
        const std::string firstDraw = std::string("BM_") + row.screen.name + "FirstDrawWindow";
        benchmark::RegisterBenchmark(firstDraw.c_str(), [&row](benchmark::State& state) {
            firstDrawsInWindow(state, row.screen, row.pictures());
        })->Unit(benchmark::kMillisecond);
    }
}


// [SECTION] Scene changes: station call-back to the game's first frame.

HelloWorld* runningHub() {
    Scene* scene = Director::shared().runningScene();
    if (!scene) return nullptr;
    for (Node* child : scene->children())
        if (auto* hub = dynamic_cast<HelloWorld*>(child)) return hub;
    return nullptr;
}

// Runs frames until a scene other than `leaving` (and no transition) is running; false after 10 s.
bool runUntilSceneLeaves(Scene* leaving) {
    Director& director = Director::shared();
    for (int frame = 0; frame < 600; ++frame) {
        director.mainLoop(kStep);
        Scene* running = director.runningScene();
        if (running && running != leaving && !running->isTransition()) return true;
    }
    return false;
}

// Opens the game from the running hub through its station's call-back, drawing into the renderer.
bool openFromHub(GameId game, Renderer* renderer) {
    Director& director = Director::shared();
    HelloWorld* hub = runningHub();
    if (!hub) return false;
    Scene* hubScene = director.runningScene();
    director.setRenderer(renderer);
    (hub->*HelloWorld::stationCallback(game))(0);
    const bool opened = runUntilSceneLeaves(hubScene);
    director.setRenderer(nullptr);
    return opened;
}

// A fresh hub again, run for a moment as a child would see it before tapping.
bool backToHub() {
    Director& director = Director::shared();
    Scene* game = director.runningScene();
    director.replaceScene(HelloWorld::scene());
    if (!runUntilSceneLeaves(game) || !runningHub()) return false;
    for (int frame = 0; frame < 30; ++frame) director.mainLoop(kStep);
    return true;
}

void stationToFirstFrame(benchmark::State& state, GameId game, bool inWindow) {
    if (skipWithoutPack(state)) return;
    Renderer* renderer = &offscreen();
    if (inWindow) {
        renderer = window();
        if (!renderer) {
            state.SkipWithError("no window (run under xvfb-run -a)");
            return;
        }
    }
    auto stage = stageRunning(kHub);
    if (!openFromHub(game, renderer) || !backToHub()) {  // warms the cache with the game's pictures
        state.SkipWithError("the station did not open its game");
        return;
    }
    double cpuMs = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuMs();
        if (!openFromHub(game, renderer)) {
            state.SkipWithError("the station did not open its game");
            break;
        }
        cpuMs += processCpuMs() - cpuBefore;
        state.PauseTiming();
        const bool back = backToHub();
        state.ResumeTiming();
        if (!back) {
            state.SkipWithError("no hub after the game");
            break;
        }
    }
    state.counters["cpuAllThreadsMs"] = cpuMs / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// The rows of every screen, kind by kind.
void registerScreens() {
    using Measure = void (*)(benchmark::State&, const Screen&);
    struct Kind {
        const char* suffix;
        Measure measure;
        benchmark::TimeUnit unit;
    };
    static const Kind kKinds[] = {
        {"Update", &updateFrames, benchmark::kMicrosecond},
        {"DrawOffscreen", [](benchmark::State& state, const Screen& screen) { drawFrames(state, screen, offscreen()); },
         benchmark::kMillisecond},
        {"DrawWindow", &drawInWindow, benchmark::kMillisecond},
        {"Screenshot", &screenshots, benchmark::kMillisecond},
        {"CreationWarmCache", &creations, benchmark::kMillisecond},
    };
    for (const Kind& kind : kKinds) {
        for (const Screen& screen : kScreens) {
            const std::string name = std::string("BM_") + screen.name + kind.suffix;
            auto* row = benchmark::RegisterBenchmark(name.c_str(), [&kind, &screen](benchmark::State& state) {
                kind.measure(state, screen);
            });
            row->Unit(kind.unit);
            if (kind.measure == &updateFrames && screen.updateIterations > 0) row->Iterations(screen.updateIterations);
        }
    }
}

// One row per wired game and renderer.
void registerSceneChanges() {
    for (int index = 0; index < kGameCount; ++index) {
        const auto game = static_cast<GameId>(index);
        if (!GameRegistry::factory(game)) continue;
        for (bool inWindow : {false, true}) {
            const std::string name = std::string("BM_StationToFirstFrame/") + GameRegistry::layerClassName(game) +
                                     (inWindow ? "/window" : "/offscreen");
            benchmark::RegisterBenchmark(name.c_str(), [game, inWindow](benchmark::State& state) {
                stationToFirstFrame(state, game, inWindow);
            })->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace

BENCHMARK(BM_BasketballPhysicsStep)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    registerScreens();
    registerColdCreations();
    registerSceneChanges();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchWindow().close();
    return 0;
}
