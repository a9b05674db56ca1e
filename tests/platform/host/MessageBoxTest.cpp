/*
 * Checks that a message box shown with no presenter set is kept as one event with its title and
 * text, and reaches the log.
 */
#include <gtest/gtest.h>

#include "../audio/LogCapture.h"
#include "platform/base/EventLog.h"
#include "platform/host/MessageBox.h"

using namespace platform;

TEST(MessageBoxTest, WithoutAWindowItIsALogLineAndAnEvent) {
    LogCapture log;
    EventLog::shared().setKeeping(true);
    MessageBox::setPresenter(nullptr);

    MessageBox::show("AdColony ad Available", "AdColony ad Available");

    auto events = EventLog::shared().eventsOfType("message-box");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["title"], "AdColony ad Available");
    EXPECT_EQ(events[0]["text"], "AdColony ad Available");
    // Title and text are equal here, so a count of one also shows they share a line.
    EXPECT_EQ(log.countContaining("AdColony ad Available"), 1u);
    EventLog::shared().setKeeping(false);
}
