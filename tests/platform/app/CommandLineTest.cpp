/*
 * Feeds argument lists to CommandLine::parse and checks the exit status, the options and the
 * message it returns. A status of -1 comes with options to run with, 0 with the text for help or
 * version, and 2 with a message about a refused argument. The cases go through parseArgs, which
 * puts a program name in front as a real argument vector has it, so their lists hold just what a
 * user would type.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

using platform::CommandLine;

namespace {

// The list is taken by value, so inserting the name leaves the caller's list as it was. The array
// ends with this call while the result lives on, but the strings it points to are literals and
// last for the whole program.
CommandLine::Result parseArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "tamboree");
    return CommandLine::parse(static_cast<int>(args.size()), args.data(), "1.2.3");
}

} // namespace

TEST(CommandLine, DefaultsWithoutOptions) {
    const auto result = parseArgs({});
    EXPECT_EQ(result.exitStatus, -1);
    EXPECT_FALSE(result.options.headless);
    EXPECT_EQ(result.options.frameWidth, 960);
    EXPECT_EQ(result.options.frameHeight, 640);
    // Options left out stay empty instead of taking a default number, since a value such as 0
    // decode threads can be asked for and must be told apart from no request.
    EXPECT_FALSE(result.options.seed.has_value());
    EXPECT_FALSE(result.options.seconds.has_value());
    EXPECT_FALSE(result.options.banner.has_value());
    EXPECT_FALSE(result.options.decodeThreads.has_value());
}

TEST(CommandLine, EveryOptionIsTaken) {
    // 4294967295 is the largest unsigned 32-bit number. The values - and -89 begin with a dash yet
    // are taken as values, because the option before them expects one, and the path with a space
    // stays one argument.
    const auto result = parseArgs({"--headless", "--frame-size", "1024x768", "--assets", "/a b", "--data", "/d",
                                   "--seed", "4294967295", "--lang", "fr", "--events", "-",
                                   "--stats", "st.jsonl", "--seconds", "2.5",
                                   "--banner", "-89", "--decode-threads", "0", "--fullscreen", "--mute"});
    // Stops here on a refused list, so that the message is printed and not a row of failures about
    // options that were never filled.
    ASSERT_EQ(result.exitStatus, -1) << result.message;
    const auto& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frameWidth, 1024);
    EXPECT_EQ(o.frameHeight, 768);
    EXPECT_EQ(o.assetsDir, "/a b");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.lang, "fr");
    EXPECT_EQ(o.eventsFile, "-");
    EXPECT_EQ(o.statsFile, "st.jsonl");
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.banner, -89);
    EXPECT_EQ(o.decodeThreads, 0);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.mute);

    const auto scripted = parseArgs({"--script", "s.txt", "--frame-size", "8192x1"});
    ASSERT_EQ(scripted.exitStatus, -1) << scripted.message;
    EXPECT_EQ(scripted.options.scriptFile, "s.txt");
    EXPECT_EQ(scripted.options.frameWidth, 8192);

    // Parsed apart from the other lists because --monkey is refused together with --script or
    // --seconds. Headless is not in the list, so the parser itself has to turn it on.
    const auto monkey = parseArgs({"--monkey", "1000000", "--seed", "3"});
    ASSERT_EQ(monkey.exitStatus, -1) << monkey.message;
    EXPECT_EQ(monkey.options.monkeyEvents, 1000000);
    EXPECT_TRUE(monkey.options.headless) << "the monkey needs no window";
}

TEST(CommandLine, HelpAndVersionExitZero) {
    const auto help = parseArgs({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    // Looks for one option's name only, so the help text can be reworded freely, while the version
    // line is compared whole.
    EXPECT_NE(help.message.find("--frame-size"), std::string::npos);
    const auto version = parseArgs({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.message, "tamboree 1.2.3");
}

struct BadArguments {
    std::vector<const char*> args;
    // Text that the message has to contain: the option at fault, or the stray argument itself.
    const char* namedInMessage;
};

class CommandLineErrors : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineErrors, ExitTwoNamingTheOption) {
    const auto result = parseArgs(GetParam().args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.message.find(GetParam().namedInMessage), std::string::npos) << result.message;
    EXPECT_EQ(result.message.find('\n'), std::string::npos) << "one line: " << result.message;
}

// Numbers must be read to their last character, so 960x64o, 12abc and 1e6 are refused although
// they begin with digits. Other rows lie outside a range, such as 4294967296, one more than a
// 32-bit seed can hold, or leave out the value, or combine options that exclude each other. For
// --lang, three letters and a letter with a digit are both refused where fr passes.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(BadArguments{{"--no-such-option"}, "--no-such-option"},
                    BadArguments{{"--frame-size"}, "--frame-size"},
                    BadArguments{{"--frame-size", "960"}, "--frame-size"},
                    BadArguments{{"--frame-size", "0x640"}, "--frame-size"},
                    BadArguments{{"--frame-size", "960x64o"}, "--frame-size"},
                    BadArguments{{"--seed", "-1"}, "--seed"},
                    BadArguments{{"--seed", "4294967296"}, "--seed"},
                    BadArguments{{"--seed", "12abc"}, "--seed"},
                    BadArguments{{"--lang", "fra"}, "--lang"},
                    BadArguments{{"--lang", "f1"}, "--lang"},
                    BadArguments{{"--seconds", "soon"}, "--seconds"},
                    BadArguments{{"--seconds", "-3"}, "--seconds"},
                    BadArguments{{"--banner", "eighty"}, "--banner"},
                    BadArguments{{"--decode-threads", "17"}, "--decode-threads"},
                    BadArguments{{"--decode-threads", "-1"}, "--decode-threads"},
                    BadArguments{{"--decode-threads"}, "--decode-threads"},
                    BadArguments{{"--monkey", "0"}, "--monkey"},
                    BadArguments{{"--monkey", "1000000001"}, "--monkey"},
                    BadArguments{{"--monkey", "1e6"}, "--monkey"},
                    BadArguments{{"--monkey", "10", "--script", "s.txt"}, "--monkey"},
                    BadArguments{{"--monkey", "10", "--seconds", "5"}, "--monkey"},
                    BadArguments{{"stray"}, "stray"}));
