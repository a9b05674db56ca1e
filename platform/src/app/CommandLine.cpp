#include "platform/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

bool parseFrameSize(const std::string& text, int& width, int& height) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    auto parsePart = [](const char* begin, const char* end, int& value) {
        auto [ptr, ec] = std::from_chars(begin, end, value);
        return ec == std::errc() && ptr == end && value > 0 && value <= 16384;
    };
    const char* data = text.data();
    return parsePart(data, data + cross, width) && parsePart(data + cross + 1, data + text.size(), height);
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

} // namespace

CommandLine::Result CommandLine::parse(int argc, const char* const* argv, const std::string& version) {
    Result result;
    RunOptions& o = result.options;
    CLI::App app{"Tamboree: eleven touch games for young children.", "tamboree"};
    app.set_version_flag("--version", "tamboree " + version);
    std::string frameSize, seedText;
    double seconds = 0;
    int banner = 0;
    app.add_flag("--headless", o.headless, "run without a window, fixed 1/60 s steps");
    app.add_option("--frame-size", frameSize, "the device frame in pixels, WxH (default 960x640)");
    app.add_option("--assets", o.assetsDir, "the asset folder (default: the generated pack)");
    app.add_option("--data", o.dataDir, "the writable folder: settings file and saved pictures");
    app.add_option("--seed", seedText, "seed of the random generator (0..4294967295)");
    app.add_option("--lang", o.lang, "the device's two-letter language code (default from the locale)");
    app.add_option("--script", o.scriptFile, "run the commands of FILE, then exit");
    app.add_option("--events", o.eventsFile, "write the event log to FILE (- is standard output)");
    auto* secondsOption = app.add_option("--seconds", seconds, "headless without a script: run S simulated seconds");
    auto* bannerOption = app.add_option("--banner", banner, "answer the banner request with a view scale of N");
    app.add_flag("--fullscreen", o.fullscreen, "a full-screen window");
    app.add_flag("--mute", o.mute, "open no audio device");
    secondsOption->check(CLI::NonNegativeNumber);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.exitStatus = 0;
        result.message = app.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.exitStatus = 0;
        result.message = "tamboree " + version;
        return result;
    } catch (const CLI::ParseError& error) {
        result.exitStatus = 2;
        result.message = "tamboree: " + firstLine(error.what());
        return result;
    }

    auto fail = [&](const std::string& message) {
        result.exitStatus = 2;
        result.message = "tamboree: " + message;
        return result;
    };
    if (!frameSize.empty() && !parseFrameSize(frameSize, o.frameWidth, o.frameHeight))
        return fail("--frame-size: expected WxH with positive sizes up to 16384, got '" + frameSize + "'");
    if (!seedText.empty()) {
        std::uint32_t seed = 0;
        auto [ptr, ec] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
        if (ec != std::errc() || ptr != seedText.data() + seedText.size())
            return fail("--seed: expected a number from 0 to 4294967295, got '" + seedText + "'");
        o.seed = seed;
    }
    if (!o.lang.empty() && (o.lang.size() != 2 || !std::isalpha(static_cast<unsigned char>(o.lang[0])) ||
                            !std::isalpha(static_cast<unsigned char>(o.lang[1]))))
        return fail("--lang: expected a two-letter language code, got '" + o.lang + "'");
    if (*secondsOption) {
        if (!std::isfinite(seconds)) return fail("--seconds: expected a finite number of seconds");
        o.seconds = seconds;
    }
    if (*bannerOption) o.banner = banner;
    return result;
}

} // namespace platform
