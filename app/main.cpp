// The tamboree program: parses the command line and runs the app in a window or headless.

#include <memory>

#include "platform/app/Runner.h"
#include "shell/AppDelegate.h"
#include "shell/HostClasses.h"

int main(int argc, char** argv) {
    platform::Runner::Program program;
    program.version = TAMBOREE_VERSION;
    program.defaultAssetsDir = TAMBOREE_DEFAULT_ASSETS;
    // The splash's pictures and the title's landscape: a folder without them is no pack.
    program.packKeyFiles = {"splash_vellumix_landscape.png", "play_portrait.png", "s1.png"};
    program.makeDelegate = [] { return std::make_unique<AppDelegate>(); };
    program.hostClasses.activity = HostClasses::activity();
    program.hostClasses.bridge = HostClasses::kBridge;
    program.hostClasses.baseActivity = HostClasses::kBaseActivity;
    program.hostClasses.drawingView = HostClasses::kDrawingView;
    program.hostClasses.makerActivity = HostClasses::kMakerActivity;
    program.hostClasses.analytics = HostClasses::kAnalytics;
    return platform::Runner::main(argc, argv, program);
}
