/*
 * Gathers the host class paths into one struct for the desktop host, so that it answers under the
 * same paths the native calls use.
 */
#include "shell/HostClasses.h"

const char* HostClasses::activity() { return TAMBOREE_ACTIVITY_CLASS; }

platform::DesktopHostClasses HostClasses::desktop() {
    platform::DesktopHostClasses classes;
    classes.activity = activity();
    classes.bridge = kBridge;
    classes.baseActivity = kBaseActivity;
    classes.drawingView = kDrawingView;
    classes.makerActivity = kMakerActivity;
    classes.analytics = kAnalytics;
    return classes;
}
