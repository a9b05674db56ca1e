#pragma once

#include <string>

// The analytics service, all static: each forwards to the host analytics class's static method of
// the same name. A method the host lacks is logged ("GoogleAnalyticsJni: Failed to find static
// method of <name>") and skipped.
class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& trackingId);
    static void setTrackUncaughtExceptions(bool flag);
    static void setDispatchInterval(int seconds);
    static void sendScreen(const std::string& name);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                          int value);
    static void setCustomDimension(int index, const std::string& value);
};
