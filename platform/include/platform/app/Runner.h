#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/FrameStats.h"
#include "platform/app/RunOptions.h"
#include "platform/host/DesktopHost.h"

namespace platform {

class MessageBoxOverlay;
class Renderer;
class Scene;
class ScriptPlayer;

// Runs an application the way the command line asks: in a window for a child (the mouse is the
// finger, Escape is the Back key, minimising sends the app to the background), or headless with a
// fixed 1/60 s step as fast as the machine goes, optionally driven by a script.
//
// Exit status: 0 done; 1 an `expect` of the script failed; 2 a usage or script error, or an event log
// that could not be written (the message names the option, or the file and line).
class Runner {
public:
    using DelegateFactory = std::function<std::unique_ptr<Application>()>;

    struct Program {
        std::string version;
        std::string defaultAssetsDir;  // the generated pack
        DelegateFactory makeDelegate;
        DesktopHostClasses hostClasses;  // where the desktop host answers (the app's class paths)
        // Files an asset folder must hold to be taken as the pack (a folder without them is refused
        // at launch): a few the first screens cannot do without, not every file.
        std::vector<std::string> packKeyFiles;
    };

    // Parses the command line, runs, and returns the exit status.
    static int main(int argc, const char* const* argv, const Program& program);

    Runner(RunOptions options, Program program);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    int run();

private:
    bool setUpServices();
    bool assetPackPresent(const std::string& folder);
    bool openDisplay();
    bool launch();
    int runHeadlessSeconds(double seconds);
    int runScript();
    int runWindow();
    int runMonkey(long events);
    bool relaunch();
    void attachDirector();
    void frame(float dt);
    bool saveScreenshot(const std::string& path);
    void pumpWindowEvents();
    void tearDown();
    int usageError(const std::string& message);
    bool eventLogWritten();
    void recordFrameStats(double frameSeconds, std::uint64_t framesDrawnBefore);
    bool statsWritten();

    RunOptions options_;
    Program program_;
    std::unique_ptr<Application> delegate_;
    std::unique_ptr<Renderer> renderer_;
    struct Window;
    std::unique_ptr<Window> window_;
    std::unique_ptr<MessageBoxOverlay> messageBox_;  // window runs: boxes drawn over the scene
    std::unique_ptr<std::ostream> eventsFile_;
    bool quitRequested_ = false;
    std::uint32_t seed_ = 0;  // the random generator's seed (given, or from the clock)
    // --stats: the file is opened before the run, so that a bad path fails before anything runs.
    std::unique_ptr<std::ostream> statsFile_;
    std::unique_ptr<FrameStats> stats_;
    const Scene* statsScene_ = nullptr;  // the scene whose series statsSeries_ is
    FrameStats::Series* statsSeries_ = nullptr;
};

} // namespace platform
