// One frame of each screen (the title screen, the game hub, the rabbit game, the basketball, the fish
// pick), on the generated asset pack, as a table of scenes: the update alone (the director's frame
// without a renderer), the drawing at 960 x 640 off screen and in a window (xvfb-run -a; skipped when
// SDL cannot open one), and the creation of each screen with the texture cache already warm.
//
// The app is launched as the program launches it (the pack as the search path, the app delegate's
// launch with the 480 x 320 no-border design resolution, the desktop host answering the host calls),
// on a headless stage with the recording audio back end. The log is kept to warnings, so that the
// desktop host's info line for each call stays out of the table. The screen under test then replaces
// the splash and runs a while first: the title 1 s, the hub 11 s, so that its opening scroll is over,
// the rabbit game 3 s, so that the rabbit is popping up, the fish pick 20 s, so that its pond is
// full of creatures, as when a child plays in it.
// the rabbit game 3 s, so that the rabbit is popping up, the teddy attack 4 s, so that objects are
// up, as when a child plays in them.
//
// Scene changes: for every game the hub can open (one row each as games are wired), the time from the
// station's call-back to the game's first frame drawn, off screen and in a window: the call-back
// makes the game's scene, the next frame tears the hub down, enters the game and draws it. The game
// has been opened once before, so the texture cache is warm.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <box2d/b2_world.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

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

struct Screen {
    std::function<Scene*()> makeScene;
    float settleSeconds;  // how long it runs before it is measured
};

const Screen kTitle{[] { return mainscreen::scene(); }, 1.0f};
const Screen kHub{[] { return HelloWorld::scene(); }, 11.0f};
const Screen kRabbit{[] { return RabbitGame::scene(); }, 3.0f};
const Screen kTeddyAttack{[] { return Teddy_Attack::scene(); }, 4.0f};
const Screen kFrogFun{[] { return FrogFun::scene(); }, 3.0f};
const Screen kLion{[] { return HelloWorld_lion::scene(); }, 3.0f};
// 3 s into a level-6 mouse game: the arrow moves by itself and the river shimmers.
const Screen kMouse{[] {
                        MOUSE_LEVEL_NO = 6;
                        return MouseGame::scene();
                    },
                    3.0f};
const Screen kBasketball{[] { return Basketball1::scene(); }, 3.0f};
// A later level, which skips the choice screen: measured racing, with waves of panel buttons sliding.
const Screen kAnimalRace{[] {
                             Level = 2;
                             User_Character = 1;
                             return AnimalRace1::scene();
                         },
                         8.0f};
const Screen kFootball{[] { return football::scene(); }, 3.0f};
const Screen kEggShooting{[] { return Egg_Shooting::scene(); }, 3.0f};
const Screen kFishPick{[] { return FishPick::scene(); }, 20.0f};
// Past the boat's first crossing, with every pool under way.
const Screen kDuck{[] { return DuckShooting::scene(); }, 21.0f};

// The host of the desktop program, at the app's class paths.
void installDesktopHost() {
    DesktopHost::Settings settings;
    settings.classes.activity = HostClasses::activity();
    settings.classes.bridge = HostClasses::kBridge;
    settings.classes.baseActivity = HostClasses::kBaseActivity;
    settings.classes.drawingView = HostClasses::kDrawingView;
    settings.classes.makerActivity = HostClasses::kMakerActivity;
    settings.classes.analytics = HostClasses::kAnalytics;
    settings.writablePath = AssetLocator::shared().writablePath();
    HostBridge::shared().setHost(std::make_unique<DesktopHost>(settings));
}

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

void BM_TitleUpdate(benchmark::State& state) { updateFrames(state, kTitle); }
void BM_HubUpdate(benchmark::State& state) { updateFrames(state, kHub); }
void BM_RabbitUpdate(benchmark::State& state) { updateFrames(state, kRabbit); }
void BM_TeddyAttackUpdate(benchmark::State& state) { updateFrames(state, kTeddyAttack); }
void BM_FrogFunUpdate(benchmark::State& state) { updateFrames(state, kFrogFun); }
void BM_LionUpdate(benchmark::State& state) { updateFrames(state, kLion); }
void BM_MouseUpdate(benchmark::State& state) { updateFrames(state, kMouse); }
void BM_BasketballUpdate(benchmark::State& state) { updateFrames(state, kBasketball); }
void BM_FootballUpdate(benchmark::State& state) { updateFrames(state, kFootball); }
void BM_EggShootingUpdate(benchmark::State& state) { updateFrames(state, kEggShooting); }
void BM_FishPickUpdate(benchmark::State& state) { updateFrames(state, kFishPick); }
void BM_DuckUpdate(benchmark::State& state) { updateFrames(state, kDuck); }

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
void BM_AnimalRaceUpdate(benchmark::State& state) { updateFrames(state, kAnimalRace); }

// [SECTION] Drawing the running scene as it stands, through the director's screen fit.

void drawFrames(benchmark::State& state, const Screen& screen, SdlRenderer& renderer) {
    if (skipWithoutPack(state)) return;
    auto stage = stageRunning(screen);
    Director& director = Director::shared();
    director.setRenderer(&renderer);
    director.drawCurrentFrame();  // the pictures' first upload is not what is measured
    for (auto _ : state) {
        director.drawCurrentFrame();
        SDL_RenderFlush(renderer.sdlRenderer());
    }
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

void BM_TitleDrawOffscreen(benchmark::State& state) { drawFrames(state, kTitle, offscreen()); }
void BM_HubDrawOffscreen(benchmark::State& state) { drawFrames(state, kHub, offscreen()); }
void BM_RabbitDrawOffscreen(benchmark::State& state) { drawFrames(state, kRabbit, offscreen()); }
void BM_TeddyAttackDrawOffscreen(benchmark::State& state) { drawFrames(state, kTeddyAttack, offscreen()); }
void BM_FrogFunDrawOffscreen(benchmark::State& state) { drawFrames(state, kFrogFun, offscreen()); }
void BM_LionDrawOffscreen(benchmark::State& state) { drawFrames(state, kLion, offscreen()); }
void BM_MouseDrawOffscreen(benchmark::State& state) { drawFrames(state, kMouse, offscreen()); }
void BM_BasketballDrawOffscreen(benchmark::State& state) { drawFrames(state, kBasketball, offscreen()); }
void BM_FootballDrawOffscreen(benchmark::State& state) { drawFrames(state, kFootball, offscreen()); }
void BM_EggShootingDrawOffscreen(benchmark::State& state) { drawFrames(state, kEggShooting, offscreen()); }
void BM_FishPickDrawOffscreen(benchmark::State& state) { drawFrames(state, kFishPick, offscreen()); }
void BM_DuckDrawOffscreen(benchmark::State& state) { drawFrames(state, kDuck, offscreen()); }
void BM_TitleDrawWindow(benchmark::State& state) { drawInWindow(state, kTitle); }
void BM_HubDrawWindow(benchmark::State& state) { drawInWindow(state, kHub); }
void BM_RabbitDrawWindow(benchmark::State& state) { drawInWindow(state, kRabbit); }
void BM_TeddyAttackDrawWindow(benchmark::State& state) { drawInWindow(state, kTeddyAttack); }
void BM_FrogFunDrawWindow(benchmark::State& state) { drawInWindow(state, kFrogFun); }
void BM_LionDrawWindow(benchmark::State& state) { drawInWindow(state, kLion); }
void BM_MouseDrawWindow(benchmark::State& state) { drawInWindow(state, kMouse); }
void BM_BasketballDrawWindow(benchmark::State& state) { drawInWindow(state, kBasketball); }
void BM_AnimalRaceDrawOffscreen(benchmark::State& state) { drawFrames(state, kAnimalRace, offscreen()); }
void BM_AnimalRaceDrawWindow(benchmark::State& state) { drawInWindow(state, kAnimalRace); }
void BM_FootballDrawWindow(benchmark::State& state) { drawInWindow(state, kFootball); }
void BM_EggShootingDrawWindow(benchmark::State& state) { drawInWindow(state, kEggShooting); }
void BM_FishPickDrawWindow(benchmark::State& state) { drawInWindow(state, kFishPick); }
void BM_DuckDrawWindow(benchmark::State& state) { drawInWindow(state, kDuck); }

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

void BM_TitleScreenshot(benchmark::State& state) { screenshots(state, kTitle); }
void BM_HubScreenshot(benchmark::State& state) { screenshots(state, kHub); }
void BM_RabbitScreenshot(benchmark::State& state) { screenshots(state, kRabbit); }
void BM_TeddyAttackScreenshot(benchmark::State& state) { screenshots(state, kTeddyAttack); }
void BM_FrogFunScreenshot(benchmark::State& state) { screenshots(state, kFrogFun); }
void BM_AnimalRaceScreenshot(benchmark::State& state) { screenshots(state, kAnimalRace); }
void BM_FishPickScreenshot(benchmark::State& state) { screenshots(state, kFishPick); }

// [SECTION] Creation with a warm texture cache: the scene factory alone. Each new scene is then let
// go the way the director lets a replaced scene go (cleanup, release), outside the measured time.

void creations(benchmark::State& state, const Screen& screen) {
    if (skipWithoutPack(state)) return;
    auto stage = stageRunning(screen);  // its pictures, sheets and fonts are loaded by now
    state.counters["textures"] = static_cast<double>(TextureCache::shared().textureCount());
    for (auto _ : state) {
        RefPtr<Scene> scene(screen.makeScene());
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene->cleanup();
        scene = nullptr;
        AutoreleasePool::shared().drain();
        state.ResumeTiming();
    }
}

void BM_TitleCreationWarmCache(benchmark::State& state) { creations(state, kTitle); }
void BM_HubCreationWarmCache(benchmark::State& state) { creations(state, kHub); }
void BM_RabbitCreationWarmCache(benchmark::State& state) { creations(state, kRabbit); }
void BM_TeddyAttackCreationWarmCache(benchmark::State& state) { creations(state, kTeddyAttack); }
void BM_FrogFunCreationWarmCache(benchmark::State& state) { creations(state, kFrogFun); }
void BM_LionCreationWarmCache(benchmark::State& state) { creations(state, kLion); }
void BM_MouseCreationWarmCache(benchmark::State& state) { creations(state, kMouse); }
void BM_BasketballCreationWarmCache(benchmark::State& state) { creations(state, kBasketball); }
void BM_AnimalRaceCreationWarmCache(benchmark::State& state) { creations(state, kAnimalRace); }
void BM_FootballCreationWarmCache(benchmark::State& state) { creations(state, kFootball); }
void BM_EggShootingCreationWarmCache(benchmark::State& state) { creations(state, kEggShooting); }
void BM_FishPickCreationWarmCache(benchmark::State& state) { creations(state, kFishPick); }
void BM_DuckCreationWarmCache(benchmark::State& state) { creations(state, kDuck); }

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
    for (auto _ : state) {
        if (!openFromHub(game, renderer)) {
            state.SkipWithError("the station did not open its game");
            break;
        }
        state.PauseTiming();
        const bool back = backToHub();
        state.ResumeTiming();
        if (!back) {
            state.SkipWithError("no hub after the game");
            break;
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

BENCHMARK(BM_TitleUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RabbitUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeddyAttackUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrogFunUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LionUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MouseUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BasketballUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EggShootingUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DuckUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BasketballPhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FootballUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FishPickUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RabbitDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeddyAttackDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrogFunDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LionDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MouseDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasketballDrawOffscreen)->Unit(benchmark::kMillisecond);
// 50 s of race from the settled start: the opponents reach the flag later, so every frame measured races.
BENCHMARK(BM_AnimalRaceUpdate)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_AnimalRaceDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FootballDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EggShootingDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FishPickDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuckDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RabbitDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeddyAttackDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrogFunDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MouseDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimalRaceDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasketballDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LionDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RabbitScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeddyAttackScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrogFunScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimalRaceScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasketballDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FootballDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EggShootingDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FishPickScreenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasketballDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FishPickDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuckDrawWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HubCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RabbitCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeddyAttackCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrogFunCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LionCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MouseCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasketballCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimalRaceCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FootballCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EggShootingCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FishPickCreationWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuckCreationWarmCache)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    registerSceneChanges();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchWindow().close();
    return 0;
}
