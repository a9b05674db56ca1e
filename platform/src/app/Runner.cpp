#include "platform/app/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/app/CommandLine.h"
#include "platform/app/MessageBoxOverlay.h"
#include "platform/app/MonkeyRun.h"
#include "platform/app/Script.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/TextureCache.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EventLog.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/host/HostBridge.h"
#include "platform/host/Language.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/storage/SettingsStore.h"
#include "WindowInput.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr float kLongestWindowStep = 0.1f;  // a stalled frame never jumps the game further than this

bool displayPresent() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tamboree";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tamboree";
    return (fs::temp_directory_path() / "tamboree").string();
}

} // namespace

struct Runner::Window {
    SDL_Window* sdl = nullptr;
    WindowInput input;
    ~Window() {
        if (sdl) SDL_DestroyWindow(sdl);
    }
};

int Runner::main(int argc, const char* const* argv, const Program& program) {
    const CommandLine::Result parsed = CommandLine::parse(argc, argv, program.version);
    if (parsed.exitStatus >= 0) {
        (parsed.exitStatus == 0 ? std::cout : std::cerr) << parsed.message << '\n';
        return parsed.exitStatus;
    }
    Runner runner(parsed.options, program);
    return runner.run();
}

Runner::Runner(RunOptions options, Program program) : options_(std::move(options)), program_(std::move(program)) {
    if (!options_.headless && !displayPresent()) options_.headless = true;
}

Runner::~Runner() { tearDown(); }

int Runner::usageError(const std::string& message) {
    std::cerr << "tamboree: " << message << '\n';
    return 2;
}

int Runner::run() {
    // Read the script first: a bad script must fail before anything is opened or written.
    Script::Result script;
    if (!options_.scriptFile.empty()) {
        script = Script::parseFile(options_.scriptFile);
        if (!script.ok()) return usageError(script.error);
    }
    if (!setUpServices()) return 2;
    if (!openDisplay()) return 2;
    if (!launch()) return 2;

    int status = 0;
    if (!options_.scriptFile.empty()) {
        ScriptPlayer player(options_.scriptFile, {[this] { frame(kHeadlessStep); },
                                                  [this](const std::string& path) { return saveScreenshot(path); },
                                                  [](const std::string& method, const std::optional<std::string>& arg) {
                                                      std::vector<std::string> args;
                                                      if (arg) args.push_back(*arg);
                                                      HostBridge::shared().queueNativeCall(method, std::move(args));
                                                  }});
        status = player.play(script.commands);
        if (status != 0) std::cerr << "tamboree: " << player.message() << '\n';
    } else if (options_.monkeyEvents) {
        status = runMonkey(*options_.monkeyEvents);
    } else if (options_.headless) {
        status = runHeadlessSeconds(options_.seconds.value_or(kDefaultHeadlessSeconds));
    } else {
        status = runWindow();
    }
    tearDown();
    if (!eventLogWritten()) status = 2;
    if (!statsWritten() && status == 0) status = 2;
    return status;
}

bool Runner::statsWritten() {
    if (!stats_) return true;
    if (stats_->write(*statsFile_, FrameStats::peakRssMb())) return true;
    usageError("--stats: cannot write the frame statistics '" + options_.statsFile + "'");
    return false;
}

// The log is written line by line; a write that failed (a full disk, a closed pipe) leaves the stream
// failed, and a run whose log is lost must not look like a success.
bool Runner::eventLogWritten() {
    std::ostream* log = eventsFile_ ? eventsFile_.get() : (options_.eventsFile == "-" ? &std::cout : nullptr);
    if (!log || log->flush()) return true;
    const std::string where = eventsFile_ ? "'" + options_.eventsFile + "'" : std::string("to standard output");
    usageError("--events: cannot write the event log " + where + "; events were lost");
    return false;
}

bool Runner::setUpServices() {
    std::string assets = options_.assetsDir.empty() ? program_.defaultAssetsDir : options_.assetsDir;
    std::error_code error;
    if (!fs::is_directory(assets, error)) {
        usageError("--assets: cannot read the asset folder '" + assets + "'" +
                   (options_.assetsDir.empty() ? " (run scripts/play or scripts/generate-assets to make it)" : ""));
        return false;
    }
    if (!assetPackPresent(assets)) return false;
    const std::string data = options_.dataDir.empty() ? defaultDataDir() : options_.dataDir;
    std::error_code notMade;
    fs::create_directories(data, notMade);
    if (!fs::is_directory(data, error)) {
        usageError("--data: cannot create the writable folder '" + data + "'" +
                   (notMade ? " (" + notMade.message() + ")" : ""));
        return false;
    }
    if (!options_.statsFile.empty()) {
        statsFile_ = std::make_unique<std::ofstream>(options_.statsFile, std::ios::trunc);
        if (!*statsFile_) {
            usageError("--stats: cannot write the frame statistics '" + options_.statsFile + "'");
            return false;
        }
        stats_ = std::make_unique<FrameStats>();
    }
    if (!options_.eventsFile.empty()) {
        if (options_.eventsFile == "-") {
            EventLog::shared().setStream(&std::cout);
        } else {
            eventsFile_ = std::make_unique<std::ofstream>(options_.eventsFile, std::ios::trunc);
            if (!*eventsFile_) {
                usageError("--events: cannot write the event log '" + options_.eventsFile + "'");
                return false;
            }
            EventLog::shared().setStream(eventsFile_.get());
        }
    }
    if (options_.decodeThreads) TextureCache::shared().setDecodeThreads(*options_.decodeThreads);
    AssetLocator::shared().setSearchPaths({fs::absolute(assets).string()});
    AssetLocator::shared().setWritablePath(fs::absolute(data).string());
    SettingsStore::shared().open(fs::absolute(data).string());
    const auto clockSeed = static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    seed_ = options_.seed.value_or(clockSeed);
    Random::seed(seed_);
    // Headless runs are for tests and scripts: they stay silent and open no device, unless asked to
    // decode what they play (--sound, with SDL's dummy driver for instance).
    AudioEngine::shared().openDevice(options_.mute || (options_.headless && !options_.sound));
    if (!options_.lang.empty()) Language::setOverrideCode(options_.lang);
    DesktopHost::Settings host;
    host.classes = program_.hostClasses;
    host.writablePath = fs::absolute(data).string();
    host.bannerScale = options_.banner;
    HostBridge::shared().setHost(std::make_unique<DesktopHost>(host));
    return true;
}

// Without the pack the app would start on a black splash with nothing to touch; one line says what
// is missing instead.
bool Runner::assetPackPresent(const std::string& folder) {
    std::string missing;
    for (const std::string& name : program_.packKeyFiles) {
        std::error_code error;
        if (fs::is_regular_file(fs::path(folder) / name, error)) continue;
        missing += (missing.empty() ? "" : ", ") + name;
    }
    if (missing.empty()) return true;
    const std::string hint =
        options_.assetsDir.empty() ? " (run scripts/play or scripts/generate-assets to make it)" : "";
    usageError("--assets: the folder '" + folder + "' holds no asset pack: missing " + missing + hint);
    return false;
}

bool Runner::openDisplay() {
    Director& director = Director::shared();
    director.setFrameStartHook([] { HostBridge::shared().pumpNativeCalls(); });
    director.setFrameSize(Size(static_cast<float>(options_.frameWidth), static_cast<float>(options_.frameHeight)));
    if (options_.headless) {
        renderer_ = OffscreenRenderer::create(options_.frameWidth, options_.frameHeight);
        if (!renderer_) {
            usageError("cannot make an off-screen surface of " + std::to_string(options_.frameWidth) + "x" +
                       std::to_string(options_.frameHeight));
            return false;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            usageError(std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        window_ = std::make_unique<Window>();
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.frameWidth, options_.frameHeight};
        if (options_.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            // The window itself covers the desktop: without a window manager to honour the
            // full-screen request, a window of the frame size would show a crop of a desktop-sized
            // frame, and clicks would land beside what they aim at.
            SDL_Rect desktop;
            if (SDL_GetDisplayBounds(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) place = desktop;
        }
        window_->sdl = SDL_CreateWindow("Tamboree", place.x, place.y, place.w, place.h, flags);
        if (window_->sdl) renderer_ = WindowRenderer::create(window_->sdl, true);
        if (!renderer_) {
            usageError(std::string("cannot open a window: ") + SDL_GetError());
            return false;
        }
        messageBox_ = std::make_unique<MessageBoxOverlay>();
        messageBox_->install();
    }
    attachDirector();
    return true;
}

// The director's side of the display; again after a relaunch, since the director's reset drops it.
void Runner::attachDirector() {
    Director& director = Director::shared();
    director.setFrameSize(window_ ? renderer_->pixelSize()
                                  : Size(static_cast<float>(options_.frameWidth), static_cast<float>(options_.frameHeight)));
    director.setRenderer(renderer_.get());
    // Off screen nobody sees the frames: they are drawn when a screenshot asks for one.
    director.setDrawsEveryFrame(!options_.headless);
    director.setLifecycleHandler([this](LifecycleEvent event) {
        if (!delegate_) return;
        if (event == LifecycleEvent::Background) delegate_->applicationDidEnterBackground();
        if (event == LifecycleEvent::Foreground) delegate_->applicationWillEnterForeground();
    });
}

bool Runner::launch() {
    if (!program_.makeDelegate) return true;
    delegate_ = program_.makeDelegate();
    if (delegate_ && !delegate_->applicationDidFinishLaunching()) {
        usageError("the application refused to launch");
        return false;
    }
    return true;
}

void Runner::frame(float dt) {
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t framesDrawnBefore = renderer_ ? renderer_->frameCount() : 0;
    if (window_) pumpWindowEvents();
    // The director runs the host's queued native calls at the start of the frame.
    Director::shared().mainLoop(dt);
    if (stats_)
        recordFrameStats(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                         framesDrawnBefore);
}

// A frame belongs to the scene it shows: the one running once the frame's scene change is done.
void Runner::recordFrameStats(double frameSeconds, std::uint64_t framesDrawnBefore) {
    const Scene* scene = Director::shared().runningScene();
    if (!scene) return;
    // Only a change of scene looks the class up. The scene before is still alive when the next one
    // takes its place, so a new scene never has the address of the one it follows.
    if (scene != statsScene_) {
        statsScene_ = scene;
        statsSeries_ = &stats_->series(ScriptPlayer::runningSceneClass());
    }
    FrameStats::Frame times;
    times.drawn = renderer_ && renderer_->frameCount() != framesDrawnBefore;
    if (times.drawn) {
        times.drawMs = renderer_->lastDrawSeconds() * 1000.0;
        times.presentMs = renderer_->lastPresentSeconds() * 1000.0;
    }
    times.updateMs = std::max(0.0, frameSeconds * 1000.0 - times.drawMs - times.presentMs);
    statsSeries_->add(times);
}

bool Runner::saveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    Director& director = Director::shared();
    auto* window = dynamic_cast<WindowRenderer*>(renderer_.get());
    // A window shows its frames straight from the back buffer, which cannot be read once shown: the
    // frame is drawn again (the same frame: no time passes) into a texture that can.
    if (window) window->setCapturesFrames(true);
    if (window || !director.drawsEveryFrame()) director.drawCurrentFrame();
    const bool saved = renderer_->saveFramePng(path);
    if (window) window->setCapturesFrames(false);
    return saved;
}

int Runner::runHeadlessSeconds(double seconds) {
    const long count = std::lround(seconds / kHeadlessStep);
    for (long i = 0; i < count && !Director::shared().hasEnded(); ++i) frame(kHeadlessStep);
    return 0;
}

int Runner::runMonkey(long events) {
    std::string replay = "tamboree --headless --monkey " + std::to_string(events) + " --seed " + std::to_string(seed_);
    if (options_.frameWidth != 960 || options_.frameHeight != 640)
        replay += " --frame-size " + std::to_string(options_.frameWidth) + "x" + std::to_string(options_.frameHeight);
    if (!options_.lang.empty()) replay += " --lang " + options_.lang;
    if (options_.banner) replay += " --banner " + std::to_string(*options_.banner);
    MonkeyRun::Options options;
    options.seed = seed_;
    options.events = events;
    options.replayCommand = replay;
    MonkeyRun monkey(options, {[this] { frame(kHeadlessStep); },
                               [this] { Director::shared().drawCurrentFrame(); },
                               [this] { return relaunch(); }});
    return monkey.run(std::cout);
}

// The app ended itself (its close button): it starts again the way a child opens it again, on the
// same services, settings and display.
bool Runner::relaunch() {
    SettingsStore::shared().flush();
    Director::shared().reset();
    delegate_.reset();
    AutoreleasePool::shared().drain();
    statsScene_ = nullptr;  // a new scene may take the address of one that is gone
    attachDirector();
    return launch();
}

int Runner::runWindow() {
    auto last = std::chrono::steady_clock::now();
    while (!quitRequested_ && !Director::shared().hasEnded()) {
        const auto now = std::chrono::steady_clock::now();
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestWindowStep);
        last = now;
        frame(dt);
        // Vsync paces most drivers; this keeps software drivers near 60 frames a second too.
        const auto spent = std::chrono::steady_clock::now() - now;
        const auto budget = std::chrono::microseconds(16667);
        if (spent < budget)
            SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(budget - spent).count()));
    }
    return 0;
}

void Runner::pumpWindowEvents() {
    const WindowInput::Outcome outcome = window_->input.pump(window_->sdl, Director::shared());
    if (outcome.quit) quitRequested_ = true;
    if (outcome.resized && renderer_) Director::shared().setFrameSize(renderer_->pixelSize());
}

void Runner::tearDown() {
    if (!renderer_ && !delegate_ && !window_) return;
    // Flushed while the clock still runs, so the last events carry the time they happened.
    SettingsStore& settings = SettingsStore::shared();
    if (!settings.flush() && settings.hasUnsavedChanges())
        Log::warning("Settings store: the settings changed in this run are lost (" + settings.filePath() +
                     " cannot be written)");
    Director::shared().reset();
    delegate_.reset();
    AutoreleasePool::shared().drain();
    AudioEngine::shared().reset();
    HostBridge::shared().reset();
    EventLog::shared().setStream(nullptr);
    if (messageBox_) messageBox_->uninstall();
    messageBox_.reset();
    renderer_.reset();
    window_.reset();
}

} // namespace platform
