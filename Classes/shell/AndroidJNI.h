#pragma once

#include <string>

// The native methods the host calls on its bridge class "AndroidJNI" (on the main thread). They are
// registered with the platform's host bridge at launch, by method name.
class AndroidJNI {
public:
    // Registers the four native methods below with the host bridge.
    static void registerNatives();

    // The banner view scale: reads N from the text, sets ScalePixels = N + 1 and squeezes the running
    // scene (demoClass::ScaleMyView_Global).
    static void ScaleMyView(const std::string& text);
    // A video advertisement is ready: message box "AdColony ad Available"; stores the flag true.
    static void isAdColonyAdAvailable();
    // A video advertisement was shown: message box "AdColony Video Compelte"; stores the flag false.
    static void AdColonyVideoShown();
    // The share sheet is done: a log line only.
    static void saveShareCallback();

    // The text as a decimal integer: leading white space skipped, an optional sign, then the leading
    // digits; 0 when there are none. A number beyond the 32-bit range saturates at its bound.
    static int parseDecimal(const std::string& text);
};
