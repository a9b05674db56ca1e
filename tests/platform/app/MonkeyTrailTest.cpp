#include "platform/app/MonkeyTrail.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

using platform::MonkeyTrail;

TEST(MonkeyTrailTest, KeepsTheLastLinesOldestFirstEachCutToItsRoom) {
    MonkeyTrail trail;
    trail.setHeader("monkey: seed 9\n");
    for (long i = 0; i < 30; ++i) trail.add(i, "Scene", "tap " + std::to_string(i) + " 1");
    trail.add(30, "Scene", "host ScaleMyView " + std::string(400, '9'));
    std::string expected = "monkey: seed 9\n";
    for (long i = 31 - static_cast<long>(MonkeyTrail::kLines); i < 30; ++i)
        expected += "#" + std::to_string(i) + " Scene: tap " + std::to_string(i) + " 1\n";
    const std::string text = trail.text();
    ASSERT_EQ(text.substr(0, expected.size()), expected);
    const std::string last = text.substr(expected.size());
    EXPECT_EQ(last.size(), MonkeyTrail::kLineBytes - 1) << "the long line is cut, not spilled";
    EXPECT_EQ(last.back(), '\n') << "and still ends its line";
    EXPECT_EQ(last.rfind("#30 Scene: host ScaleMyView 999", 0), 0u) << last;
}

// The program dies as it would have, after the trail: what to replay and what led there.
TEST(MonkeyTrailDeathTest, FatalSignalPrintsTheTrailFirst) {
    auto dies = [](int signal) {
        MonkeyTrail trail;
        trail.setHeader("monkey: seed 9; replay with: tamboree --monkey 5 --seed 9\n");
        trail.add(3, "HelloWorld", "tap 1 2");
        MonkeyTrail::printOnCrash(&trail);
        std::raise(signal);
    };
    EXPECT_DEATH(dies(SIGABRT), "replay with: tamboree --monkey 5 --seed 9.*#3 HelloWorld: tap 1 2");
#if !defined(__SANITIZE_ADDRESS__)
    // Under the address sanitizer a bad access is its to report; its death callback prints the trail.
    EXPECT_DEATH(dies(SIGSEGV), "#3 HelloWorld: tap 1 2");
#endif
}
