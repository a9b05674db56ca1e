#pragma once

#include <cstddef>

#include "platform/app/Application.h"

// The app's entry: the platform calls these three when it is ready, when the app goes to the
// background and when it comes back. The runner creates one AppDelegate and hands it to the platform.
class AppDelegate : public platform::Application {
public:
    // The launch sequence: installs the app's own rules into the platform (the language list, the
    // host's native methods, the scene hand-over rule), tells the host the language and the analytics
    // id, resets the stored view scale and banner edge, sets the 480 x 320 design resolution and runs
    // the splash as the first scene. Returns true.
    bool applicationDidFinishLaunching() override;
    // Pauses the director and sets both volumes to 0.
    void applicationDidEnterBackground() override;
    // Resumes the director; with sound on, effects come back at 1.0 and music at 0.2.
    void applicationWillEnterForeground() override;

    static constexpr float kDesignWidth = 480;
    static constexpr float kDesignHeight = 320;
    static constexpr float kEffectsVolume = 1.0f;
    static constexpr float kMusicVolume = 0.2f;
    // Decoded pictures of scenes left that stay cached (RGBA bytes).
    static constexpr std::size_t kUnusedPictureBytes = 48u << 20;
};
