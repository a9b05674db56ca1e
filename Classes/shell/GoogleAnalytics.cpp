/*
 * Passes analytics calls on to the host's analytics class. Each public method supplies its name, a
 * JNI signature and its arguments to forward, which makes the static call and logs a lookup that
 * fails. Callers get no result, so a missing host method costs them only the report.
 */
#include "shell/GoogleAnalytics.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/host/HostBridge.h"
#include "shell/HostClasses.h"

namespace {

// The signature has to match the host method exactly, and the arguments must follow its order and
// types. Changing a parameter means changing both.
void forward(const char* method, const char* signature, const std::vector<platform::HostArg>& args) {
    platform::HostCallResult result =
        platform::HostBridge::shared().callStatic(HostClasses::kAnalytics, method, signature, args);
    if (!result.found())
        platform::Log::info(std::string("GoogleAnalyticsJni: Failed to find static method of ") + method);
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    forward("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {trackingId});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool flag) {
    forward("setTrackUncaughtExceptions", "(Z)V", {flag});
}

void GoogleAnalytics::setDispatchInterval(int seconds) { forward("setDispatchInterval", "(I)V", {seconds}); }

void GoogleAnalytics::sendScreen(const std::string& name) {
    forward("sendScreen", "(Ljava/lang/String;)V", {name});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, int value) {
    // Three strings and then an int, in the order the signature lists them.
    forward("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
            {category, action, label, value});
}

// An int and a String. (The signature "(I;Ljava/lang/String;)V" a JVM would never match, so the
// call could never reach the host.)
void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    forward("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}
