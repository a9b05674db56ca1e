#include "platform/app/Script.h"

#include <gtest/gtest.h>

using platform::Script;
using Kind = platform::ScriptCommand::Kind;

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
    ASSERT_EQ(result.commands.size(), 15u);
    const auto& c = result.commands;
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_DOUBLE_EQ(c[0].numbers[0], 1.5);
    EXPECT_EQ(c[1].kind, Kind::Frames);
    EXPECT_EQ(c[2].kind, Kind::Tap);
    EXPECT_EQ(c[2].numbers, (std::vector<double>{512, 384}));
    EXPECT_EQ(c[6].kind, Kind::Drag);
    EXPECT_EQ(c[6].numbers.size(), 5u);
    EXPECT_EQ(c[6].line, 8);
    EXPECT_EQ(c[10].kind, Kind::Host);
    EXPECT_EQ(c[10].text, "ScaleMyView");
    EXPECT_EQ(c[10].argument, "89");
    EXPECT_FALSE(c[11].argument.has_value());
    EXPECT_EQ(c[12].text, "out dir/shot one.png");
    EXPECT_EQ(c[13].text, "-");
    EXPECT_EQ(c[14].kind, Kind::ExpectScene);
    EXPECT_EQ(c[14].text, "HelloWorld");
}

struct BadLine {
    const char* text;
    const char* expectedError;
};

class ScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheFileAndLine) {
    const auto result = Script::parse(std::string("wait 1\n") + GetParam().text + "\n", "play.txt");
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.commands.empty()) << "nothing half parsed";
    EXPECT_EQ(result.error.rfind(GetParam().expectedError, 0), 0u) << result.error;
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptErrors,
                         testing::Values(BadLine{"jump 1 2", "play.txt:2: unknown command 'jump'"},
                                         BadLine{"tap 10", "play.txt:2: expected 'tap X Y'"},
                                         BadLine{"tap 10 ten", "play.txt:2: 'ten' is not a number"},
                                         BadLine{"tap 10 20 30", "play.txt:2: expected 'tap X Y'"},
                                         BadLine{"wait -1", "play.txt:2: wait needs"},
                                         BadLine{"wait nan", "play.txt:2: 'nan' is not a number"},
                                         BadLine{"frames 2.5", "play.txt:2: frames needs"},
                                         BadLine{"drag 0 0 1 1 -2", "play.txt:2: drag needs"},
                                         BadLine{"expect layer X", "play.txt:2: expected 'expect scene"},
                                         BadLine{"screenshot", "play.txt:2: expected 'screenshot FILE'"},
                                         BadLine{"host", "play.txt:2: expected 'host METHOD [ARG]'"}));

TEST(Script, UnreadableFileIsNamed) {
    const auto result = Script::parseFile("/no/such/dir/script.txt");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error, "/no/such/dir/script.txt: cannot read the script file");
}
