/*
 * Checks that the shared event log streams each event as one line whether or not it keeps events
 * in memory, and that keeping can be turned on and off.
 */
#include "platform/base/EventLog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace platform {
namespace {

int linesIn(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(EventLog, KeepsNothingInMemoryUnlessAskedAndStillStreamsEveryEvent) {
    EventLog& log = EventLog::shared();
    std::ostringstream stream;
    log.setStream(&stream);
    for (int i = 0; i < 5000; ++i) log.emit("store", {{"key", "highscore"}, {"value", i}});
    EXPECT_TRUE(log.events().empty());
    EXPECT_EQ(log.events().capacity(), 0u);
    EXPECT_EQ(linesIn(stream.str()), 5000);

    log.setKeeping(true);
    log.emit("flush");
    log.emit("scene", {{"class", "mainscreen"}});
    ASSERT_EQ(log.events().size(), 2u);
    EXPECT_EQ(log.events()[1]["class"], "mainscreen");
    // The 5000 lines from the loop plus the two just kept.
    EXPECT_EQ(linesIn(stream.str()), 5002);

    // Turning it off gives the memory back.
    log.setKeeping(false);
    log.emit("flush");
    EXPECT_TRUE(log.events().empty());
    EXPECT_EQ(log.events().capacity(), 0u);
    // The stream is a local, so the shared log must drop it before the test returns.
    log.setStream(nullptr);
}

} // namespace
} // namespace platform
