/*
 * Receives the host's calls and turns them into native state. Once registerNatives has run, the
 * host can reach each handler by its method name. A banner announcement goes from text through
 * parseDecimal into ScalePixels and on to the scene squeeze in demoClass. The two advertisement
 * handlers write opposite values to one stored flag, which demoClass::isAdcolonyAdAvailable reads
 * back.
 */
#include "shell/AndroidJNI.h"

#include <climits>
#include <cstdint>

#include "platform/base/Log.h"
#include "platform/host/HostBridge.h"
#include "platform/host/MessageBox.h"
#include "platform/storage/SettingsStore.h"
#include "shell/Globals.h"
#include "shell/SettingsKeys.h"
#include "shell/demoClass.h"

namespace {

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int AndroidJNI::parseDecimal(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && isWhiteSpace(text[i])) ++i;
    bool negative = false;
    // The index moves past the sign while the sign is tested. A second sign is not a digit, so
    // "+-5" gives 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulate the magnitude in 64 bits and stop growing once it is past the 32-bit range, so a
    // long run of digits saturates instead of overflowing.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next multiplication by 10 far inside 64 bits.
        // Further digits exceed the limit again and are clamped again.
        if (magnitude > limit) magnitude = limit;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

void AndroidJNI::registerNatives() {
    platform::HostBridge& bridge = platform::HostBridge::shared();
    bridge.registerNative("ScaleMyView", [](const platform::NativeCall& call) { ScaleMyView(call.arg(0)); });
    bridge.registerNative("isAdColonyAdAvailable",
                          [](const platform::NativeCall&) { isAdColonyAdAvailable(); });
    bridge.registerNative("AdColonyVideoShown", [](const platform::NativeCall&) { AdColonyVideoShown(); });
    bridge.registerNative("saveShareCallback", [](const platform::NativeCall&) { saveShareCallback(); });
}

void AndroidJNI::ScaleMyView(const std::string& text) {
    // N + 1 in 64 bits: the largest N must not overflow on its way to the float.
    ScalePixels = static_cast<float>(static_cast<std::int64_t>(parseDecimal(text)) + 1);
    // This call reads ScalePixels, so the assignment has to come first. The text "89" stores 90;
    // text without digits stores 1.
    demoClass::ScaleMyView_Global();
}

void AndroidJNI::isAdColonyAdAvailable() {
    platform::MessageBox::show("AdColony ad Available", "AdColony ad Available");
    platform::SettingsStore::shared().setBoolForKey(SettingsKeys::kAdColonyAvailable, true);
    platform::SettingsStore::shared().flush();
}

void AndroidJNI::AdColonyVideoShown() {
    platform::MessageBox::show("AdColony Video Compelte", "AdColony Video Compelte");
    platform::SettingsStore::shared().setBoolForKey(SettingsKeys::kAdColonyAvailable, false);
    platform::SettingsStore::shared().flush();
}

void AndroidJNI::saveShareCallback() { platform::Log::info("AndroidJNI: the share sheet is done"); }
