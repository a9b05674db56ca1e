#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Everything the command line can set. Defaults are the program's behaviour without options.
struct RunOptions {
    bool headless = false;          // --headless, or no display present
    int frameWidth = 960;           // --frame-size WxH (pixels)
    int frameHeight = 640;
    std::string assetsDir;          // --assets DIR ("" = the generated pack)
    std::string dataDir;            // --data DIR ("" = a per-user folder)
    std::optional<std::uint32_t> seed;  // --seed N (unset = from the clock)
    std::string lang;               // --lang CODE ("" = from the locale)
    std::string scriptFile;         // --script FILE
    std::string eventsFile;         // --events FILE ("-" = standard output)
    std::string statsFile;          // --stats FILE (frame times per scene class, written at exit)
    std::optional<double> seconds;  // --seconds S (headless without a script)
    std::optional<int> banner;      // --banner N
    std::optional<long> monkeyEvents;  // --monkey N (headless, N random events)
    std::optional<int> decodeThreads;  // --decode-threads N (unset = the texture cache's default)
    bool fullscreen = false;        // --fullscreen
    bool mute = false;              // --mute
    bool sound = false;             // --sound (headless: open the sound device all the same)
};

} // namespace platform
