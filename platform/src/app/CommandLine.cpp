/*
 * Turns the program's arguments into RunOptions, or into an exit status and one message. CLI11
 * splits the arguments and stores plain text; parse then converts and checks the values itself, in
 * a fixed order, and stops at the first mistake. Help and version requests end with status 0,
 * mistakes with status 2. The table in takes supplies the wording for bad, missing and empty
 * values alike.
 */
#include "platform/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "platform/app/Script.h"
#include "platform/assets/TextureCache.h"
#include "platform/render/OffscreenRenderer.h"

namespace platform {

namespace {

// A window larger than the off-screen surface could not be run headless, so both share one bound.
constexpr int kMostFrameSide = OffscreenRenderer::kMaxSide;

std::string secondsBound() { return std::to_string(static_cast<int>(Script::kMostSeconds)); }

// What each valued option takes, as the error messages say it. CLI11 takes every value as text;
// the checks are ours, so that each bad value gets the same kind of line.
const std::map<std::string, std::string>& takes() {
    // Built on first use and then kept. The keys must match the option names registered in parse,
    // dashes included.
    static const std::map<std::string, std::string> table = {
        {"--frame-size", "WxH, two whole numbers of pixels from 1 to " + std::to_string(kMostFrameSide)},
        {"--assets", "DIR, the asset folder"},
        {"--data", "DIR, the writable folder"},
        {"--seed", "N, a whole number from 0 to 4294967295"},
        {"--lang", "CODE, a two-letter language code such as fr"},
        {"--script", "FILE, a script file"},
        {"--events", "FILE, the event log file or -"},
        {"--stats", "FILE, the frame statistics file"},
        {"--seconds", "S, a number of seconds from 0 to " + secondsBound()},
        {"--banner", "N, a whole number (the view scale the host announces)"},
        {"--monkey", "N, a number of events from 1 to " + std::to_string(CommandLine::kMostMonkeyEvents)},
        {"--decode-threads", "N, a number of threads from 0 to " + std::to_string(TextureCache::kMostDecodeThreads)},
    };
    return table;
}

std::string badValue(const std::string& option, const std::string& got) {
    // The lookup throws for an option the table does not hold, so a new valued option needs its
    // entry there.
    return option + ": expected " + takes().at(option) + ", got " + got;
}

// Accepts the text only if the number uses all of it: "12px", " 12", "+12" and the empty text
// fail. Values that do not fit Number fail too, so 4294967296 is refused for a 32-bit unsigned,
// and so is any minus sign.
template <class Number>
std::optional<Number> wholeNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Writes width and height only when both sides are good, so a refused value leaves the defaults in
// place.
bool parseFrameSize(const std::string& text, int& width, int& height) {
    // The split is at the first x: "960x640" gives 960 and 640, while "960x640x2" leaves "640x2"
    // as the height, which wholeNumber refuses.
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    const auto w = wholeNumber<int>(text.substr(0, cross));
    const auto h = wholeNumber<int>(text.substr(cross + 1));
    auto fits = [](const std::optional<int>& side) { return side && *side >= 1 && *side <= kMostFrameSide; };
    if (!fits(w) || !fits(h)) return false;
    width = *w;
    height = *h;
    return true;
}

std::optional<double> parseSeconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The range test is written as a negation so that NaN, which from_chars can read, fails it as
    // well.
    if (ec != std::errc() || ptr != end || !(value >= 0 && value <= Script::kMostSeconds)) return std::nullopt;
    return value;
}

bool isLanguageCode(const std::string& code) {
    // isalpha is undefined for negative values, so each char becomes unsigned first. Only the form
    // is checked, not whether the language exists.
    return code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::isalpha(static_cast<unsigned char>(code[1]));
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// CLI11's own line for an option given without its value ("--seed: 1 required N missing") becomes ours.
std::string parseErrorLine(const CLI::ParseError& error) {
    const std::string line = firstLine(error.what());
    // Without a colon, find returns npos and the whole line is taken as the name; it is then not
    // in the table and CLI11's line goes out unchanged.
    const std::string option = line.substr(0, line.find(':'));
    // These two tests look for words in CLI11's messages. If a newer library words them
    // differently, its own line is shown instead.
    if (takes().count(option) && line.find("missing") != std::string::npos) return badValue(option, "nothing");
    if (takes().count(option) && line.find("At Most") != std::string::npos) return option + ": given more than once";
    return line;
}

std::string inQuotes(const std::string& text) { return "'" + text + "'"; }

} // namespace

CommandLine::Result CommandLine::parse(int argc, const char* const* argv, const std::string& version) {
    Result result;
    // The string options and flags below are bound to fields of this object, so CLI11 writes
    // straight into the result.
    RunOptions& o = result.options;
    CLI::App app{"Tamboree: eleven touch games for young children.", "tamboree"};
    app.set_version_flag("--version", "tamboree " + version);
    // Values that need a conversion land here first and are read after app.parse. CLI11 keeps
    // references to them, so they must live as long as app is parsing.
    std::string frameSize, seedText, secondsText, bannerText, monkeyText, decodeText;
    // Registers an option as text, so CLI11 does no number conversion; kind is the placeholder in
    // the help.
    auto option = [&app](const char* name, std::string& text, const char* kind, const std::string& help) {
        return app.add_option(name, text, help)->type_name(kind);
    };
    app.add_flag("--headless", o.headless, "run without a window, fixed 1/60 s steps");
    auto* frame = option("--frame-size", frameSize, "WxH", 
                         "the device frame in pixels (default 960x640, at most " + std::to_string(kMostFrameSide) +
                             " a side)");
    auto* assets = option("--assets", o.assetsDir, "DIR", "the asset folder (default: the generated pack)");
    auto* data = option("--data", o.dataDir, "DIR", "the writable folder: settings file and saved pictures");
    auto* seed = option("--seed", seedText, "N", "seed of the random generator (0 to 4294967295)");
    auto* lang = option("--lang", o.lang, "CODE", "the device's two-letter language code (default from the locale)");
    auto* script = option("--script", o.scriptFile, "FILE", "run the commands of FILE, then exit");
    auto* events = option("--events", o.eventsFile, "FILE", "write the event log to FILE (- is standard output)");
    auto* stats = option("--stats", o.statsFile, "FILE", "at exit, write frame times per scene class to FILE (JSON lines)");
    auto* seconds = option("--seconds", secondsText, "S", 
                           "headless without a script: run S simulated seconds (0 to " + secondsBound() + ")");
    auto* banner = option("--banner", bannerText, "N", "answer the banner request with a view scale of N");
    auto* monkey = option("--monkey", monkeyText, "N",
                          "headless: play N seeded random events, watch for stalls, print a summary line");
    auto* decode = option("--decode-threads", decodeText, "N",
                          "threads that decode the next scene's pictures ahead (0 to " +
                              std::to_string(TextureCache::kMostDecodeThreads) +
                              "; 0: each picture is decoded when a scene first asks for it)");
    app.add_flag("--fullscreen", o.fullscreen, "a full-screen window");
    auto* mute = app.add_flag("--mute", o.mute, "open no audio device");
    auto* sound = app.add_flag("--sound", o.sound,
                               "headless: open the audio device all the same, so that every sound played is "
                               "decoded (SDL_AUDIODRIVER=dummy: without sound hardware)");

    // Help and version requests also arrive as exceptions derived from ParseError, so their
    // handlers have to come before the general one; otherwise they would end as errors.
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
        result.message = "tamboree: " + parseErrorLine(error);
        return result;
    }

    // Fills in the shared result and returns a copy, so each check below can leave parse in one
    // statement.
    auto fail = [&](const std::string& message) {
        result.exitStatus = 2;
        result.message = "tamboree: " + message;
        return result;
    };
    // An empty name is a mistake (an unset shell variable), never a way to ask for the default.
    const std::pair<CLI::Option*, const std::string*> names[] = {
        {assets, &o.assetsDir}, {data, &o.dataDir}, {script, &o.scriptFile}, {events, &o.eventsFile},
        {stats, &o.statsFile}};
    // An option converts to true when it was given on the command line. That separates an empty
    // value from an option left out, whose text is empty too.
    for (const auto& [given, text] : names)
        if (*given && text->empty()) return fail(badValue(given->get_name(), "''"));
    if (*frame && !parseFrameSize(frameSize, o.frameWidth, o.frameHeight))
        return fail(badValue("--frame-size", inQuotes(frameSize)));
    if (*seed) {
        // The field stays empty when the text is bad, which the next line uses as the test; no
        // value is reserved to mean an error.
        o.seed = wholeNumber<std::uint32_t>(seedText);
        if (!o.seed) return fail(badValue("--seed", inQuotes(seedText)));
    }
    if (*lang && !isLanguageCode(o.lang)) return fail(badValue("--lang", inQuotes(o.lang)));
    if (*seconds) {
        // The clash is reported before the number is looked at, so a bad number beside --script
        // gets the message about the clash.
        if (*script) return fail("--seconds: not taken with --script, which runs until its last command");
        o.seconds = parseSeconds(secondsText);
        if (!o.seconds) return fail(badValue("--seconds", inQuotes(secondsText)));
    }
    // Neither flag wins over the other, since the two ask for opposite things.
    if (*sound && *mute) return fail("--sound: not taken with --mute, which opens no audio device");
    if (*banner) {
        // Any int is accepted, negative ones included; there is no range check as for the other
        // numbers.
        o.banner = wholeNumber<int>(bannerText);
        if (!o.banner) return fail(badValue("--banner", inQuotes(bannerText)));
    }
    if (*decode) {
        o.decodeThreads = wholeNumber<int>(decodeText);
        // 0 is a valid count here, so the test for a missing value and the test for the range are
        // separate.
        if (!o.decodeThreads || *o.decodeThreads < 0 || *o.decodeThreads > TextureCache::kMostDecodeThreads)
            return fail(badValue("--decode-threads", inQuotes(decodeText)));
    }
    if (*monkey) {
        // A monkey run has its own length and its own input, so both options that would set them
        // are turned down first.
        if (*script) return fail("--monkey: not taken with --script; the monkey makes its own events");
        if (*seconds) return fail("--monkey: not taken with --seconds; the run lasts as long as its events");
        o.monkeyEvents = wholeNumber<long>(monkeyText);
        if (!o.monkeyEvents || *o.monkeyEvents < 1 || *o.monkeyEvents > kMostMonkeyEvents)
            return fail(badValue("--monkey", inQuotes(monkeyText)));
        // A monkey run is headless even without --headless, and this is set only after every check
        // on it has passed.
        o.headless = true;
    }
    // No status was set on this path, which tells it apart from the early returns above.
    return result;
}

} // namespace platform
