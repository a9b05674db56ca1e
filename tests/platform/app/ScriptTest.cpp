/*
 * Checks how script text becomes a list of commands, and how bad text or an unusable file is
 * turned down. Script::parse takes the text and a name to use in messages, while Script::parseFile
 * first decides whether the path can be read as a script at all. Both give a result holding either
 * the commands or one error, and where the tests look at a parse error the command list is empty,
 * even if earlier lines were good. Error wording is compared closely, so changing a message means
 * changing the tables here.
 */
#include "platform/app/Script.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using platform::Script;
using CommandKind = platform::ScriptCommand::Kind;
namespace fs = std::filesystem;

TEST(Script, ParsesEveryCommandWithItsLine) {
    const auto result = Script::parse(
        "# a comment line\n"
        "wait 1.5\n"
        "frames 3   # trailing comment\n"
        "tap 512 384\n"
        "down 1 2\nmove 3 4\nup 5 6\n"
        "drag 0 0 100 50 0.5\n"
        "\n"
        "back\nbackground\nforeground\n"
        "host ScaleMyView 89\n"
        "host isAdColonyAdAvailable\n"
        "screenshot out dir/shot one.png\n"
        "dump -\n"
        "expect scene HelloWorld\n",
        "s.txt");
    ASSERT_TRUE(result.ok()) << result.error;
    // Comment lines and blank lines give no command. The check must stop the test on failure,
    // since the lines below index up to 14.
    ASSERT_EQ(result.commands.size(), 15u);
    const auto& c = result.commands;
    EXPECT_EQ(c[0].kind, CommandKind::Wait);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_DOUBLE_EQ(c[0].numbers[0], 1.5);
    EXPECT_EQ(c[1].kind, CommandKind::Frames);
    EXPECT_EQ(c[2].kind, CommandKind::Tap);
    EXPECT_EQ(c[2].numbers, (std::vector<double>{512, 384}));
    EXPECT_EQ(c[6].kind, CommandKind::Drag);
    EXPECT_EQ(c[6].numbers.size(), 5u);
    EXPECT_EQ(c[6].line, 8);
    EXPECT_EQ(c[10].kind, CommandKind::Host);
    EXPECT_EQ(c[10].text, "ScaleMyView");
    // The argument stays text even when it looks like a number.
    EXPECT_EQ(c[10].argument, "89");
    // A host call without an argument leaves it unset, which is not the same as an empty string.
    EXPECT_FALSE(c[11].argument.has_value());
    // A file name runs to the end of the line, so it may contain spaces.
    EXPECT_EQ(c[12].text, "out dir/shot one.png");
    EXPECT_EQ(c[13].text, "-");
    EXPECT_EQ(c[14].kind, CommandKind::ExpectScene);
    EXPECT_EQ(c[14].text, "HelloWorld");
}

struct BadLine {
    const char* text;
    // Only the start of the message has to match, which lets a row leave out the rest.
    const char* expectedError;
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheFileAndLine) {
    const auto result = Script::parse(std::string("wait 1\n") + GetParam().text + "\n", "play.txt");
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.commands.empty()) << "nothing half parsed";
    EXPECT_EQ(result.error.rfind(GetParam().expectedError, 0), 0u) << result.error;
}

// The bound of 216000 frames equals 3600 seconds at 60 frames a second. Words such as nan, inf and
// 1e999, which is too large for a double, are refused as numbers before any range is checked.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrors,
    ::testing::Values(BadLine{"jump 1 2", "play.txt:2: unknown command 'jump'"},
                    BadLine{"tap 10", "play.txt:2: expected 'tap X Y'"},
                    BadLine{"tap 10 ten", "play.txt:2: 'ten' is not a number"},
                    BadLine{"tap 10 20 30", "play.txt:2: expected 'tap X Y'"},
                    BadLine{"wait -1", "play.txt:2: wait takes 0 to 3600 seconds, got -1"},
                    BadLine{"wait nan", "play.txt:2: 'nan' is not a number"},
                    BadLine{"wait inf", "play.txt:2: 'inf' is not a number"},
                    BadLine{"wait 1e999", "play.txt:2: '1e999' is not a number"},
                    // Past the bound: these ran for ever, or overflowed on the way to a frame count.
                    BadLine{"wait 3600.01", "play.txt:2: wait takes 0 to 3600 seconds, got 3600.01"},
                    BadLine{"wait 1e15", "play.txt:2: wait takes 0 to 3600 seconds, got 1e+15"},
                    BadLine{"wait 1e30", "play.txt:2: wait takes 0 to 3600 seconds, got 1e+30"},
                    BadLine{"frames 2.5", "play.txt:2: frames takes a whole number from 0 to 216000, got 2.5"},
                    BadLine{"frames -1", "play.txt:2: frames takes a whole number from 0 to 216000, got -1"},
                    BadLine{"frames 216001", "play.txt:2: frames takes a whole number from 0 to 216000, got 216001"},
                    BadLine{"frames 1e18", "play.txt:2: frames takes a whole number from 0 to 216000, got 1e+18"},
                    BadLine{"frames 1e30", "play.txt:2: frames takes a whole number from 0 to 216000, got 1e+30"},
                    BadLine{"drag 0 0 1 1 -2", "play.txt:2: drag takes 0 to 3600 seconds, got -2"},
                    BadLine{"drag 0 0 1 1 1e15", "play.txt:2: drag takes 0 to 3600 seconds, got 1e+15"},
                    // Points off the reference frame, where no finger reaches (the off-screen gear).
                    BadLine{"tap 10000 560", "play.txt:2: the point (10000, 560) is outside the reference frame"},
                    BadLine{"down -0.5 10", "play.txt:2: the point (-0.5, 10) is outside the reference frame"},
                    BadLine{"move 10 768.5", "play.txt:2: the point (10, 768.5) is outside the reference frame"},
                    BadLine{"up 1025 0", "play.txt:2: the point (1025, 0) is outside the reference frame"},
                    BadLine{"drag 1e15 0 1 1 0.5", "play.txt:2: the point (1e+15, 0) is outside the reference frame"},
                    BadLine{"drag 0 0 1 -1 0.5", "play.txt:2: the point (1, -1) is outside the reference frame"},
                    BadLine{"expect layer X", "play.txt:2: expected 'expect scene"},
                    BadLine{"screenshot", "play.txt:2: expected 'screenshot FILE'"},
                    BadLine{"host", "play.txt:2: expected 'host METHOD [ARG]'"}));

// Both ends of each range are allowed, including the frame's far corner at 1024, 768. The error
// table holds the values just beyond, such as 3600.01 and 216001.
TEST(Script, BoundsAndFrameEdgesAreTaken) {
    const auto result = Script::parse("wait 3600\nframes 216000\nframes 0\ntap 0 0\ntap 1024 768\n"
                                      "drag 0 768 1024 0 3600\n",
                                      "edges.txt");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.commands.size(), 6u);
}

// A NUL byte used to end a word silently, so that the rest of the line was dropped unseen.
TEST(Script, NulByteIsAnErrorOnItsLine) {
    // The length is given because a string built from the literal alone would end at the NUL. The
    // 31 bytes are 7 for the first line, 17 for the second with its NUL and line break, and 7 for
    // the last.
    const std::string text("wait 1\ntap 538 203\0junk\nwait 1\n", 31);
    const auto result = Script::parse(text, "nul.txt");
    EXPECT_TRUE(result.commands.empty());
    EXPECT_EQ(result.error, "nul.txt:2: a NUL byte; a script is text");
}

class ScriptFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep each test in a folder of its own, even
        // when several run at once.
        folder = fs::temp_directory_path() /
                 ("tamboree-script-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(ScriptFile, ReadsARegularFile) {
    std::ofstream(path("ok.txt")) << "wait 1\ntap 1 2\n";
    const auto result = Script::parseFile(path("ok.txt"));
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.commands.size(), 2u);
}

// What is not a regular file is refused at once, naming the file: a folder read as nothing, a
// device read without end, a FIFO blocked the program before it started.
TEST_F(ScriptFile, RefusesWhatIsNotARegularReadableFile) {
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    std::ofstream(path("locked.txt")) << "wait 1\n";
    // TearDown can still delete this file, because removal depends on the folder's permissions and
    // not on the file's.
    fs::permissions(path("locked.txt"), fs::perms::none);
    // Root may read the file whatever its permissions say, so the locked case is added only where
    // the lock has an effect.
    const bool canReadAnyway = std::ifstream(path("locked.txt")).good();  // running as root
    struct Case {
        std::string file;
        std::string error;
    };
    std::vector<Case> cases = {
        {"/no/such/dir/script.txt", "/no/such/dir/script.txt: cannot read the script file (No such file or directory)"},
        {folder.string(), folder.string() + ": a folder, not a script file"},
        {"/dev/zero", "/dev/zero: not a regular file (a device, a pipe or a socket), not a script file"},
        {path("fifo"), path("fifo") + ": not a regular file (a device, a pipe or a socket), not a script file"},
    };
    if (!canReadAnyway)
        cases.push_back({path("locked.txt"), path("locked.txt") + ": cannot read the script file (Permission denied)"});
    for (const auto& c : cases) {
        const auto result = Script::parseFile(c.file);
        EXPECT_FALSE(result.ok()) << c.file;
        EXPECT_EQ(result.error, c.error);
    }
}

TEST_F(ScriptFile, RefusesAFileLargerThanTheBound) {
    // Lines of 7 bytes are added until the bound of 1048576 is passed, which happens at 1048579,
    // only 3 bytes over.
    std::string text;
    while (text.size() <= Script::kMostBytes) text += "wait 0\n";
    std::ofstream(path("big.txt")) << text;
    const auto big = Script::parseFile(path("big.txt"));
    EXPECT_FALSE(big.ok());
    EXPECT_EQ(big.error, path("big.txt") + ": the script file is larger than 1048576 bytes");

    // Cuts back to whole lines: 1048576 leaves 4 when divided by 7, so 1048572 bytes remain.
    // Cutting at the bound itself would leave a bare "wait" at the end, and the test would then
    // fail on that line instead of testing the size.
    text.resize(Script::kMostBytes - Script::kMostBytes % 7);
    std::ofstream(path("largest.txt")) << text;
    const auto largest = Script::parseFile(path("largest.txt"));
    EXPECT_TRUE(largest.ok()) << largest.error;
}
