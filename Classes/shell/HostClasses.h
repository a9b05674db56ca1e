#pragma once

// Class paths of the host's classes, as the host bridge looks them up. The activity's path is a build
// setting (TAMBOREE_ACTIVITY_CLASS); the others belong to the host's platform library and its bridge
// package.
#include "platform/host/DesktopHost.h"

namespace HostClasses {
// The app's own activity: getInstance, showMore, hideMore, mainScreenTrue/False, getAd, call_multilang.
const char* activity();
// The share and gallery bridge; also the class whose native methods the host calls.
inline constexpr const char* kBridge = "org/tamboree/bridge/AndroidJNI";
// The platform library's base activity (showInterstitialAd).
inline constexpr const char* kBaseActivity = "org/tamboree/lib/TamboreeActivity";
// The platform library's drawing view (multitouchon / multitouchoff).
inline constexpr const char* kDrawingView = "org/tamboree/lib/TamboreeGLSurfaceView";
// The maker's activity base (showAdColonyVideoAd).
inline constexpr const char* kMakerActivity = "org/tamboree/lib/VellumixActivityWithoutMoreRate";
// The platform library's analytics class.
inline constexpr const char* kAnalytics = "org/tamboree/lib/GoogleAnalytics";
// All of them, where the desktop host answers.
platform::DesktopHostClasses desktop();
}  // namespace HostClasses
