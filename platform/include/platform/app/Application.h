#pragma once

namespace platform {

// The app's delegate: the runner calls these at launch and when the app leaves and comes back.
// Both the window runner and the headless runner (and testing::Stage) drive the same three entries.
class Application {
public:
    virtual ~Application() = default;

    // Called once, after the platform's services exist and before the first frame.
    // Returning false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app goes to the background (window minimised, `background` script command).
    virtual void applicationDidEnterBackground() = 0;
    // The app comes back to the foreground.
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace platform
