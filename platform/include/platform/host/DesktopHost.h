#pragma once

#include <optional>
#include <string>

#include "platform/host/Host.h"
#include "platform/host/HostMethodTable.h"

namespace platform {

// Where the desktop host finds the classes the native side addresses (the same paths the Android
// host's classes have; the app's build chooses them).
struct DesktopHostClasses {
    std::string activity = "org/tamboree/app/AppActivity";
    std::string bridge = "org/tamboree/bridge/AndroidJNI";
    std::string baseActivity = "org/tamboree/lib/TamboreeActivity";
    std::string drawingView = "org/tamboree/lib/TamboreeGLSurfaceView";
    std::string makerActivity = "org/tamboree/lib/VellumixActivityWithoutMoreRate";
    std::string analytics = "org/tamboree/lib/GoogleAnalytics";
};

// The host on a desktop: it stands in for the Android activity and its Java classes, answering each
// method they have with an info line saying what a phone would do (advertisements, promotion,
// share sheet, gallery, analytics). With a banner scale set it answers the banner request like a
// phone showing a banner: the host calls the native view-scale entry "ScaleMyView" with that value.
//
// The activity's getters (getInstance, getAd, showMore, hideMore, mainScreenTrue/False) have the
// signature "()L<activity class>;" and return the activity object.
class DesktopHost final : public Host {
public:
    struct Settings {
        DesktopHostClasses classes;
        std::string writablePath;       // where saved pictures are (the share request names the full path)
        std::optional<int> bannerScale; // --banner N
    };

    explicit DesktopHost(Settings settings);
    DesktopHost() : DesktopHost(Settings{}) {}

    const HostMethod* findMethod(HostMethodKind kind, const std::string& classPath, const std::string& name,
                                 const std::string& signature) const override;
    const Settings& settings() const { return settings_; }
    // The signature of the activity's getters.
    std::string activityGetterSignature() const;

private:
    void addActivityMethods();
    void addBannerMethods();
    void addBridgeMethods();
    void addLibraryMethods();
    void addAnalyticsMethods();
    // A method that only says what the host would do.
    void addStaticNote(const std::string& classPath, const std::string& name, const std::string& signature,
                       std::string note);
    std::string savedPicturePath(const std::string& file) const;

    Settings settings_;
    HostMethodTable methods_;
};

} // namespace platform
