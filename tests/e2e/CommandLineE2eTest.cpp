// The command line of the real program: options, their error paths, scripts, the event log, the
// scene dump and the exit statuses.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// What makes a folder the asset pack: the splash's pictures and the title's landscape.
const char* const kPackKeyFiles[] = {"splash_vellumix_landscape.png", "play_portrait.png", "s1.png"};

// Gives each test a folder of its own in which assets/ holds just the three key files, and starts
// the program on it. The parameterised suites below derive from this class, so they get the same
// SetUp and TearDown and may break or replace what lies in the folder without touching another
// test.
class CommandLineE2e : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs of the suite at the same time apart, the test's name keeps
        // the tests apart. A parameterised test's name holds a '/', as in
        // ExitTwoNamingTheFileAndLine/3, so its folder lies one level deeper; create_directories
        // below makes the levels in between.
        work = fs::temp_directory_path() / ("tamboree-e2e-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again: files left by an earlier run would spoil the checks that a
        // log or a data folder does not exist.
        fs::remove_all(work);
        fs::create_directories(work / "assets");
        for (const char* name : kPackKeyFiles) {
            // With the error code a missing pack becomes a failed assertion that says so, not an
            // exception from copy_file. A fatal failure in SetUp makes gtest skip the test's body;
            // TearDown still runs.
            std::error_code error;
            fs::copy_file(fs::path(TAMBOREE_ASSET_PACK) / name, work / "assets" / name, error);
            ASSERT_FALSE(error) << "no generated asset pack at " << TAMBOREE_ASSET_PACK << " (" << name << ")";
        }
    }
    void TearDown() override { fs::remove_all(work); }

    std::string path(const std::string& name) const { return (work / name).string(); }
    // `{work}` in a table's row stands for the test's own folder.
    std::string inWork(std::string text) const {
        // Each round starts again from the front, which ends because the folder put in does not
        // itself contain the mark. The 6 is the length of "{work}": "{work}/fifo/data" becomes the
        // test's folder followed by "/fifo/data".
        for (auto at = text.find("{work}"); at != std::string::npos; at = text.find("{work}"))
            text.replace(at, 6, work.string());
        return text;
    }
    std::string write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a caller hands its path to the program. The text goes in with its length, NUL
        // bytes included.
        std::ofstream(work / name) << text;
        return path(name);
    }
    // Headless, on an asset folder of the pack's key files only (the program must cope with every
    // other file missing) and its own data.
    ProgramRun tamboree(std::vector<std::string> args) const {
        // The caller's options come after these. An option given twice can be refused, as the
        // table below shows for --seed, so a test that needs another asset folder or seed calls
        // ProgramRun::run itself. The data folder is named here but not created: the program has
        // to make it.
        std::vector<std::string> all = {"--headless", "--assets", path("assets"), "--data", path("data"), "--seed", "3"};
        all.insert(all.end(), args.begin(), args.end());
        return ProgramRun::run(all, work.string());
    }

    fs::path work;
};

// Reads an event log, one JSON value a line. A line that is not whole JSON, a blank one included,
// throws and so fails the test. A file that cannot be opened gives an empty list, which the caller
// has to check for where it matters.
std::vector<nlohmann::json> readLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Walks the whole tree below a node. ASSERT_TRUE leaves just the current call, so after a faulty
// node its siblings are still checked. The field check must come before the loop: reading a
// missing key of a const json is undefined. The message is cut to 200 characters because a node's
// dump holds its entire subtree.
void expectNodeFields(const nlohmann::json& node) {
    for (const char* key : {"kind", "tag", "z", "pos", "anchor", "scale", "rotation", "visible", "opacity", "color",
                            "size", "box", "actions", "children"})
        ASSERT_TRUE(node.contains(key)) << key << " missing in " << node.dump().substr(0, 200);
    for (const auto& child : node["children"]) expectNodeFields(child);
}

} // namespace

TEST_F(CommandLineE2e, HelpListsEveryOptionWithItsValueKindAndVersionPrints) {
    const auto help = ProgramRun::run({"--help"}, work.string());
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--frame-size WxH", "--assets DIR", "--data DIR", "--seed N",
                               "--lang CODE", "--script FILE", "--events FILE", "--stats FILE", "--seconds S", "--banner N",
                               "--fullscreen", "--mute", "--sound", "--help", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // Each value has to be named by its own kind, such as DIR or N; the general word TEXT may not
    // turn up anywhere in the help.
    EXPECT_EQ(help.out.find("TEXT"), std::string::npos) << help.out;
    const auto version = ProgramRun::run({"--version"}, work.string());
    EXPECT_EQ(version.status, 0);
    // rfind from position 0 can match at the start alone, so this asks whether the output begins
    // with the program's name.
    EXPECT_EQ(version.out.rfind("tamboree ", 0), 0u) << version.out;
}

struct OptionError {
    // `{work}` in these and in the message is replaced when the test runs, since the table is
    // built before a test folder exists.
    std::vector<std::string> args;
    std::string line;  // the whole message, after "tamboree: "
};

// CommandLineE2e already is a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class OptionErrors : public CommandLineE2e, public testing::WithParamInterface<OptionError> {};

TEST_P(OptionErrors, ExitTwoWithOneLineSayingWhatItTakesAndGot) {
    // Made for each row, though few name it: it serves as a script that is no regular file and as
    // a parent in which no data folder can be made. Nobody writes to it, so a program that opened
    // it for reading would hang.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    std::vector<std::string> args;
    for (const auto& arg : GetParam().args) args.push_back(inWork(arg));
    const bool logAsked = std::find(args.begin(), args.end(), "--events") != args.end();
    // Put in front, not at the end: the row that stops after --frame-size tests a missing value,
    // and anything appended would be taken for that value. Rows that test --events itself keep
    // their own, so that it is not given twice.
    if (!logAsked) args.insert(args.begin(), {"--events", path("events.jsonl")});
    // Not through tamboree(): its --assets, --data and --seed would be given a second time beside
    // those of the rows.
    const auto run = ProgramRun::run(args, work.string());
    EXPECT_EQ(run.status, 2);
    // The whole of standard error is compared, so a second line or a usage text after the message
    // fails the row too.
    EXPECT_EQ(run.err, "tamboree: " + inWork(GetParam().line) + "\n");
    EXPECT_FALSE(fs::exists(path("events.jsonl"))) << "nothing half written";
}

// The bounds are tested from just outside where that matters: 8193 is one more than the largest
// side, -1 one less than the shortest run. The largest seed, 4294967295, is 2^32 - 1. The tests
// are numbered by their place in the table, so a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionErrors,
    testing::Values(
        OptionError{{"--nope"}, "The following argument was not expected: --nope"},
        OptionError{{"--headless", "--frame-size", "big"},
                    "--frame-size: expected WxH, two whole numbers of pixels from 1 to 8192, got 'big'"},
        OptionError{{"--headless", "--frame-size"},
                    "--frame-size: expected WxH, two whole numbers of pixels from 1 to 8192, got nothing"},
        // The off-screen surface stops at 8192 a side: a larger frame was clamped behind the user's back.
        OptionError{{"--headless", "--frame-size", "8193x640"},
                    "--frame-size: expected WxH, two whole numbers of pixels from 1 to 8192, got '8193x640'"},
        OptionError{{"--headless", "--seed", "x"}, "--seed: expected N, a whole number from 0 to 4294967295, got 'x'"},
        OptionError{{"--headless", "--seed", "1", "--seed", "2"}, "--seed: given more than once"},
        OptionError{{"--headless", "--lang", "english"},
                    "--lang: expected CODE, a two-letter language code such as fr, got 'english'"},
        OptionError{{"--headless", "--lang", ""}, "--lang: expected CODE, a two-letter language code such as fr, got ''"},
        OptionError{{"--headless", "--seconds", "-1"}, "--seconds: expected S, a number of seconds from 0 to 3600, got '-1'"},
        OptionError{{"--headless", "--seconds", "abc"},
                    "--seconds: expected S, a number of seconds from 0 to 3600, got 'abc'"},
        OptionError{{"--headless", "--seconds", "1e300"},
                    "--seconds: expected S, a number of seconds from 0 to 3600, got '1e300'"},
        OptionError{{"--headless", "--seconds", "5", "--script", "{work}/play.txt"},
                    "--seconds: not taken with --script, which runs until its last command"},
        OptionError{{"--headless", "--banner", "1.5x"},
                    "--banner: expected N, a whole number (the view scale the host announces), got '1.5x'"},
        // An empty name used to mean "not given": the default folder, no script, no log.
        OptionError{{"--headless", "--data", ""}, "--data: expected DIR, the writable folder, got ''"},
        OptionError{{"--headless", "--assets", ""}, "--assets: expected DIR, the asset folder, got ''"},
        OptionError{{"--headless", "--script", ""}, "--script: expected FILE, a script file, got ''"},
        OptionError{{"--headless", "--events", ""}, "--events: expected FILE, the event log file or -, got ''"},
        OptionError{{"--headless", "--script", "/no/such/script.txt"},
                    "/no/such/script.txt: cannot read the script file (No such file or directory)"},
        // A folder ran nothing and exited 0; /dev/zero was read without end; a FIFO blocked.
        OptionError{{"--headless", "--script", "{work}"}, "{work}: a folder, not a script file"},
        OptionError{{"--headless", "--script", "/dev/zero"},
                    "/dev/zero: not a regular file (a device, a pipe or a socket), not a script file"},
        OptionError{{"--headless", "--script", "{work}/fifo"},
                    "{work}/fifo: not a regular file (a device, a pipe or a socket), not a script file"},
        OptionError{{"--headless", "--assets", "/no/such/assets"}, "--assets: cannot read the asset folder '/no/such/assets'"},
        OptionError{{"--headless", "--sound", "--mute"}, "--sound: not taken with --mute, which opens no audio device"},
        // A folder below something that is not a folder cannot be made, whoever runs the program.
        OptionError{{"--headless", "--data", "{work}/fifo/data"},
                    "--data: cannot create the writable folder '{work}/fifo/data' (Not a directory)"}));

// A folder that is not the pack gave a black splash for ever and exit 0: it is refused at launch
// with one line naming what it lacks, before anything runs or is written.
struct NotAPack {
    std::vector<std::string> kept;  // of the key files
    // The key files not kept, joined by ", " in the order of kPackKeyFiles: with the splash
    // picture alone kept, it is "play_portrait.png, s1.png".
    std::string missing;
};

class NotAPackFolders : public CommandLineE2e, public testing::WithParamInterface<NotAPack> {};

TEST_P(NotAPackFolders, AreRefusedWithOneLineNamingWhatIsMissing) {
    // SetUp has filled the folder with all three key files; the row decides which come back.
    fs::remove_all(work / "assets");
    // s1.png is therefore missing in each row, and no row may list it as kept: copy_file onto a
    // folder of that name throws.
    fs::create_directories(work / "assets" / "s1.png");  // a folder in a file's place is no file
    for (const std::string& name : GetParam().kept)
        fs::copy_file(fs::path(TAMBOREE_ASSET_PACK) / name, work / "assets" / name);
    // One second bounds the run, so that a folder wrongly accepted fails the checks below instead
    // of running on.
    const auto run = tamboree({"--events", path("events.jsonl"), "--seconds", "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tamboree: --assets: the folder '" + path("assets") + "' holds no asset pack: missing " +
                           GetParam().missing + "\n");
    EXPECT_FALSE(fs::exists(path("events.jsonl"))) << "nothing runs";
    EXPECT_FALSE(fs::exists(path("data"))) << "nothing is written";
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotAPackFolders,
    testing::Values(NotAPack{{}, "splash_vellumix_landscape.png, play_portrait.png, s1.png"},
                    NotAPack{{"splash_vellumix_landscape.png"}, "play_portrait.png, s1.png"},
                    NotAPack{{"splash_vellumix_landscape.png", "play_portrait.png"}, "s1.png"}));

// Lines that ran for ever, overflowed on their way to a frame count, reached a point no finger
// could touch, or were cut short unseen by a NUL byte: refused before anything runs.
struct ScriptLineError {
    // A std::string and not a C string, because one row holds a NUL byte in the middle.
    std::string line;
    std::string error;  // after "<file>:2: "
};

class ScriptLineErrors : public CommandLineE2e, public testing::WithParamInterface<ScriptLineError> {};

TEST_P(ScriptLineErrors, ExitTwoNamingTheFileAndLine) {
    // The faulty line stands between two good ones, hence the 2 in the message. The good first
    // line must not run either: the script is checked to its end before the game starts.
    const std::string script = write("lines.txt", "wait 0.1\n" + GetParam().line + "\nwait 0.1\n");
    const auto run = tamboree({"--script", script, "--events", path("events.jsonl")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tamboree: " + script + ":2: " + GetParam().error + "\n");
    EXPECT_FALSE(fs::exists(path("events.jsonl"))) << "nothing runs";
}

// The two limits agree: 216000 frames at 60 a second are 3600 seconds. The last row gives its
// length because a plain literal would stop at the NUL: 11 characters of a valid tap, the NUL and
// 4 of junk make 16. Cut short there, the line would pass as a good tap.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptLineErrors,
    testing::Values(ScriptLineError{"wait 1e9", "wait takes 0 to 3600 seconds, got 1e+09"},
                    ScriptLineError{"wait 1e30", "wait takes 0 to 3600 seconds, got 1e+30"},
                    ScriptLineError{"frames 1e18", "frames takes a whole number from 0 to 216000, got 1e+18"},
                    ScriptLineError{"frames 1e30", "frames takes a whole number from 0 to 216000, got 1e+30"},
                    ScriptLineError{"drag 100 100 200 200 1e15", "drag takes 0 to 3600 seconds, got 1e+15"},
                    ScriptLineError{"tap 10000 560",
                                    "the point (10000, 560) is outside the reference frame (0 to 1024, 0 to 768)"},
                    ScriptLineError{std::string("tap 538 203\0junk", 16), "a NUL byte; a script is text"}));

// A dump through a link writes the file the link names and keeps the link: the rename that makes a
// regular dump whole would have put a file in the link's place.
TEST_F(CommandLineE2e, DumpThroughALinkKeepsTheLink) {
    // The link points at a file that does not exist yet; the dump has to create it through the
    // link.
    fs::create_symlink(path("tree.json"), path("link.json"));
    const auto run = tamboree({"--script", write("link.txt", "wait 0.2\ndump " + path("link.json") + "\n")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(path("link.json")));
    std::ifstream dumpFile(path("tree.json"));
    // Without exceptions, a missing or half written dump parses to a discarded value, which
    // contains no key, and the check fails in the usual way.
    EXPECT_TRUE(nlohmann::json::parse(dumpFile, nullptr, false).contains("scene"));
}

// What the run writes must be written: a lost event log or dump fails the run, naming what was lost.
struct OutputFailure {
    std::string script;      // "" for a run of --seconds
    // Used as it stands, without the `{work}` replacement that the script and the message get.
    std::string logTo;       // the --events value, "" for none
    std::string stdoutTo;    // "" for the usual capture
    std::string message;     // in standard error
};

class OutputFailures : public CommandLineE2e, public testing::WithParamInterface<OutputFailure> {};

TEST_P(OutputFailures, ExitTwoAndLeaveNoPartFile) {
    // Written to when missing, it would become a file that takes everything and fails nothing.
    ASSERT_TRUE(fs::is_character_file("/dev/full")) << "/dev/full is not the full device";
    // The target of two rows: a dump cannot be written where a folder already has the name.
    fs::create_directories(work / "folder");
    const OutputFailure& row = GetParam();
    // The options of tamboree() spelled out, because this run also passes on where standard output
    // goes.
    std::vector<std::string> args = {"--headless", "--assets", path("assets"), "--data", path("data"), "--seed", "3"};
    // One or the other, since --seconds is refused together with --script.
    if (row.script.empty()) args.insert(args.end(), {"--seconds", "0.2"});
    else args.insert(args.end(), {"--script", write("out.txt", inWork(row.script))});
    if (!row.logTo.empty()) args.insert(args.end(), {"--events", row.logTo});
    const auto run = ProgramRun::run(args, work.string(), row.stdoutTo);
    EXPECT_EQ(run.status, 2);
    // Searched for, not compared whole: the rows hold only the part of the message that names what
    // was lost.
    EXPECT_NE(run.err.find(inWork(row.message)), std::string::npos) << run.err;
    // The walk covers the data and asset folders as well, so a temporary file is found wherever in
    // the test's folder it was left.
    for (const auto& entry : fs::recursive_directory_iterator(work))
        EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
}

// /dev/full can be opened but fails each write for lack of space, so the loss shows up when
// writing, not when opening. The dump is the second line of its script, hence out.txt:2.
INSTANTIATE_TEST_SUITE_P(
    Table, OutputFailures,
    testing::Values(
        OutputFailure{"", "/dev/full", "", "tamboree: --events: cannot write the event log '/dev/full'; events were lost"},
        OutputFailure{"", "-", "/dev/full", "tamboree: --events: cannot write the event log to standard output"},
        OutputFailure{"wait 0.2\ndump {work}/folder\n", "", "", "out.txt:2: cannot write the dump '{work}/folder'"},
        OutputFailure{"wait 0.2\ndump {work}/folder/\n", "", "", "out.txt:2: cannot write the dump '{work}/folder/'"},
        OutputFailure{"wait 0.2\ndump -\n", "", "/dev/full", "out.txt:2: cannot write the dump '-'"}));

TEST_F(CommandLineE2e, ScriptErrorNamesTheLine) {
    const std::string script = write("bad.txt", "wait 0.1\n\n# fine so far\nsqueeze 1 2\n");
    const auto run = tamboree({"--script", script});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("bad.txt:4: unknown command 'squeeze'"), std::string::npos) << run.err;
}

TEST_F(CommandLineE2e, ScriptRunsAndLeavesLogDumpAndScreenshot) {
    const std::string script = write("play.txt",
                                     "wait 0.5\n"
                                     "tap 512 384\n"
                                     "drag 200 200 800 200 0.2\n"
                                     "back\nbackground\nwait 0.2\nforeground\n"
                                     "host isAdColonyAdAvailable\n"
                                     "screenshot " + path("shot.png") + "\n"
                                     "dump " + path("tree.json") + "\n");
    const auto run = tamboree({"--script", script, "--events", path("events.jsonl"), "--frame-size", "1024x768"});
    ASSERT_EQ(run.status, 0) << run.err;

    const auto lines = readLines(path("events.jsonl"));
    ASSERT_FALSE(lines.empty());
    // Starting from 0 rules out a negative time as well. Equal times pass, since several events
    // can fall in one frame.
    double lastTime = 0;
    for (const auto& line : lines) {
        ASSERT_TRUE(line["t"].is_number() && line["frame"].is_number_integer() && line["type"].is_string()) << line;
        EXPECT_GE(line["t"].get<double>(), lastTime) << "time never runs backwards";
        lastTime = line["t"].get<double>();
        if (line["type"] == "scene") {
            EXPECT_TRUE(line["class"].is_string()) << line;
        }
        if (line["type"] == "host") {
            for (const char* key : {"class", "method", "signature", "args", "found"}) {
                EXPECT_TRUE(line.contains(key)) << line;
            }
        }
        if (line["type"] == "store") {
            EXPECT_TRUE(line.contains("key") && line.contains("value")) << line;
        }
    }

    std::ifstream dumpFile(path("tree.json"));
    const auto tree = nlohmann::json::parse(dumpFile);
    // The dump measures in the scene's own units, which --frame-size does not change; the
    // screenshot further down has the 1024 x 768 pixels asked for.
    EXPECT_EQ(tree["window"], nlohmann::json::array({480, 320}));
    ASSERT_TRUE(tree["scene"].is_object());
    expectNodeFields(tree["scene"]);

    SDL_Surface* shot = IMG_Load(path("shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1024);
    EXPECT_EQ(shot->h, 768);
    SDL_FreeSurface(shot);
}

TEST_F(CommandLineE2e, ExpectSceneExitStatuses) {
    const auto first = tamboree({"--script", write("first.txt", "wait 0.2\nexpect scene SplashActivity\n")});
    EXPECT_EQ(first.status, 0) << first.err;
    const auto wrong = tamboree({"--script", write("wrong.txt", "wait 0.2\nexpect scene HelloWorld\nwait 1\n")});
    // A failed expectation ends with status 1, which keeps it apart from the 2 of a script that is
    // refused or an output that is lost.
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("wrong.txt:2: expected scene HelloWorld, but SplashActivity runs"), std::string::npos)
        << wrong.err;
}

// The rabbit game's menu corner goes back to the hub through a 2 s tile fade. Half a second in, the
// transition runs, and `expect scene` names the scene it brings in.
TEST_F(CommandLineE2e, ExpectSceneDuringATransitionNamesTheArrivingScene) {
    // This route goes on into the hub and a game, so it needs the whole pack and not the three key
    // files of the test's folder.
    ASSERT_TRUE(fs::is_directory(TAMBOREE_ASSET_PACK)) << "generate the pack: scripts/generate-assets";
    const std::string script = write("fade.txt",
                                     "wait 0.5\ntap 538 203\nwait 0.5\nexpect scene mainscreen\n"
                                     "tap 512 250\nwait 0.5\nexpect scene HelloWorld\n"
                                     "# the hub's first visit scrolls the landscape in for 10 s\n"
                                     "wait 11\ntap 500 330\nwait 0.5\nexpect scene RabbitGame\n"
                                     "# the menu corner\n"
                                     "tap 60 660\nframes 30\n"
                                     "dump " + path("fading.json") + "\n"
                                     "expect scene HelloWorld\n"
                                     "expect scene RabbitGame\n");
    const auto run = ProgramRun::run({"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data", path("data"), "--seed",
                                      "3", "--script", script},
                                     work.string());
    // Status 1 alone could come from an earlier expectation; the line number in the message shows
    // that the script got as far as the last one.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("fade.txt:18: expected scene RabbitGame, but HelloWorld runs"), std::string::npos)
        << run.err;
    std::ifstream dumpFile(path("fading.json"));
    const auto tree = nlohmann::json::parse(dumpFile, nullptr, false);
    ASSERT_TRUE(tree.is_object());
    EXPECT_EQ(tree["scene"]["kind"], "Transition") << "the expectations were checked while the fade ran";
}

TEST_F(CommandLineE2e, EventsToStandardOutputAndSecondsWithoutScript) {
    const auto run = tamboree({"--seconds", "0.5", "--events", "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream out(run.out);
    int parsed = 0;
    for (std::string line; std::getline(out, line); ++parsed) {
        // A line of other text among the events, such as a message printed to standard output,
        // fails here.
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    }
    // Without this, a run that printed nothing would pass, as the loop would have nothing to
    // check.
    EXPECT_GT(parsed, 0);
}

TEST_F(CommandLineE2e, SameSeedSameScriptSameLog) {
    const std::string script = write("det.txt", "wait 1\ntap 512 384\nwait 2\n");
    ASSERT_EQ(tamboree({"--script", script, "--events", path("a.jsonl")}).status, 0);
    // Both runs use the same data folder, so the second starts with whatever the first has stored;
    // the log must come out the same even so.
    ASSERT_EQ(tamboree({"--script", script, "--events", path("b.jsonl")}).status, 0);
    // Compared as parsed values: the order of the keys within a line does not matter, the order of
    // the events and their times do.
    EXPECT_EQ(readLines(path("a.jsonl")), readLines(path("b.jsonl")));
}
