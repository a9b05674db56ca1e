/*
 * Stands in for the mobile host on a desktop: most methods only log what would happen and return
 * no value. The constructor fills a method table under the class paths from the settings, and the
 * bridge finds the methods there by kind, class, name and signature. Showing a banner can also
 * answer with a queued native call, and the activity getters return an object for later instance
 * calls.
 */
#include "platform/host/DesktopHost.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/host/HostBridge.h"

namespace platform {

namespace {

constexpr const char* kTextToVoid = "(Ljava/lang/String;)V";
constexpr const char* kVoid = "()V";

void note(const std::string& text) { Log::info("desktop host: " + text); }

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// "a", 3, true -> ("a", 3, true): the arguments of a call as a log line shows them.
std::string argumentList(const std::vector<HostArg>& args) {
    std::string list;
    for (const HostArg& arg : args) {
        if (!list.empty()) list += ", ";
        // dump puts text in quotes and escapes it, so the text "3" and the number 3 look different
        // in the log.
        list += arg.toJson().dump();
    }
    return "(" + list + ")";
}

} // namespace

// The settings must be in place first, since the methods are registered under their class names
// and some copy values from them.
DesktopHost::DesktopHost(Settings settings) : settings_(std::move(settings)) {
    addActivityMethods();
    addBannerMethods();
    addBridgeMethods();
    addLibraryMethods();
    addAnalyticsMethods();
}

const HostMethod* DesktopHost::findMethod(HostMethodKind kind, const std::string& classPath, const std::string& name,
                                          const std::string& signature) const {
    return methods_.find(kind, classPath, name, signature);
}

// For the activity "a/B" this is "()La/B;": no parameters, returning that class. The path must use
// '/', or the bridge refuses the signature as malformed.
std::string DesktopHost::activityGetterSignature() const { return "()L" + settings_.classes.activity + ";"; }

// For methods that take nothing from their call: the text is moved into the stored function, which
// logs it on each call and returns no value.
void DesktopHost::addStaticNote(const std::string& classPath, const std::string& name, const std::string& signature,
                                std::string text) {
    methods_.add(HostMethodKind::Static, classPath, name, signature, [text = std::move(text)](const HostCall&) {
        note(text);
        return HostValue();
    });
}

void DesktopHost::addActivityMethods() {
    const std::string& activity = settings_.classes.activity;
    // These methods share one signature and differ only in the text they log.
    const std::pair<const char*, const char*> getters[] = {
        {"getInstance", "the activity is handed over"},
        {"showMore", "the promotion's \"more\" button would show"},
        {"hideMore", "the promotion's \"more\" button would hide"},
        {"mainScreenTrue", "the home-screen promotion pop-up would show"},
        {"mainScreenFalse", "the home-screen promotion pop-up stays hidden"},
        {"getAd", "the activity is handed over for the banner"},
    };
    for (const auto& [name, text] : getters) {
        // The returned object carries the activity's class path, which the bridge uses for
        // instance calls; that is how adshow and adhide, registered under the same path, are
        // found. The path and text are copied into the function.
        methods_.add(HostMethodKind::Static, activity, name, activityGetterSignature(),
                     [activity, text = std::string(text)](const HostCall&) {
                         note(text);
                         return HostValue(HostObject{activity, 1});
                     });
    }
    // at(0) is there when the call comes through the bridge, which checks the number and kinds of
    // arguments against the signature before running a method.
    methods_.add(HostMethodKind::Static, activity, "call_multilang", kTextToVoid, [](const HostCall& call) {
        note("the host is told the language value " + quoted(call.args.at(0).text()));
        return HostValue();
    });
}

void DesktopHost::addBannerMethods() {
    const std::string& activity = settings_.classes.activity;
    // The scale is copied when the host is built. Without one, adshow only logs and the view is
    // left alone.
    methods_.add(HostMethodKind::Instance, activity, "adshow", kVoid, [banner = settings_.bannerScale](const HostCall& call) {
        if (!banner) {
            note("a banner would show (no --banner value: the view keeps its scale)");
            return HostValue();
        }
        note("a banner shows; the host announces a view scale of " + std::to_string(*banner));
        // Queued and not called directly, so ScaleMyView runs at the next pump, after adshow has
        // returned. The scale travels as text with six decimals: 0.9 becomes "0.900000".
        call.bridge.queueNativeCall("ScaleMyView", {std::to_string(*banner)});
        return HostValue();
    });
    methods_.add(HostMethodKind::Instance, activity, "adhide", kVoid, [](const HostCall&) {
        note("the banner would hide");
        return HostValue();
    });
}

// Puts the file under the writable folder: "/data" and "a.png" give "/data/a.png" on a POSIX
// system. Without a folder the name is used as it is, and an absolute file name replaces the
// folder.
std::string DesktopHost::savedPicturePath(const std::string& file) const {
    if (settings_.writablePath.empty()) return file;
    return (std::filesystem::path(settings_.writablePath) / file).string();
}

// These functions keep a pointer to this host for the folder in its settings, so they must not run
// after it is destroyed.
void DesktopHost::addBridgeMethods() {
    const std::string& bridge = settings_.classes.bridge;
    methods_.add(HostMethodKind::Static, bridge, "SaveImageAndroidJNI", kTextToVoid, [this](const HostCall& call) {
        std::string path = savedPicturePath(call.args.at(0).text());
        // With an error code exists does not throw; a path that cannot be examined is logged as
        // missing.
        std::error_code error;
        note("the share sheet would offer the picture " + path +
             (std::filesystem::exists(path, error) ? "" : " (no such file)"));
        return HostValue();
    });
    methods_.add(HostMethodKind::Static, bridge, "SaveImageToGallery", kTextToVoid, [this](const HostCall& call) {
        note("the picture " + savedPicturePath(call.args.at(0).text()) + " would be saved to the gallery");
        return HostValue();
    });
}

// Each of these is a static method without arguments or a result, so a fixed note is enough.
void DesktopHost::addLibraryMethods() {
    const DesktopHostClasses& classes = settings_.classes;
    addStaticNote(classes.baseActivity, "showInterstitialAd", kVoid, "a full-screen advertisement would show");
    addStaticNote(classes.drawingView, "multitouchon", kVoid, "multi-touch on");
    addStaticNote(classes.drawingView, "multitouchoff", kVoid, "multi-touch off");
    addStaticNote(classes.makerActivity, "showAdColonyVideoAd", kVoid, "a video advertisement would show");
}

void DesktopHost::addAnalyticsMethods() {
    // The signatures decide what the bridge lets through: sendEvent, for one, takes three texts
    // and then an int.
    const std::pair<const char*, const char*> methods[] = {
        {"setTrackerWithTrackingId", kTextToVoid},
        {"setTrackUncaughtExceptions", "(Z)V"},
        {"setDispatchInterval", "(I)V"},
        {"sendScreen", kTextToVoid},
        {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
        {"setCustomDimension", "(ILjava/lang/String;)V"},
    };
    for (const auto& [name, signature] : methods) {
        // One function serves them all: it logs its own name and the arguments, as in analytics
        // setDispatchInterval(30).
        methods_.add(HostMethodKind::Static, settings_.classes.analytics, name, signature,
                     [name = std::string(name)](const HostCall& call) {
                         note("analytics " + name + argumentList(call.args));
                         return HostValue();
                     });
    }
}

} // namespace platform
