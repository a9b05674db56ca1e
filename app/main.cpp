// The tamboree program: parses the command line and runs the app in a window or headless.

#include <malloc.h>

#include <memory>

#include "platform/app/Runner.h"
#include "shell/AppDelegate.h"
#include "shell/HostClasses.h"

namespace {

// Decoded pictures (hundreds of KiB to a few MiB each) come and go with the scenes. glibc raises its
// mmap threshold to the size of each big block freed, after which pictures of that size are carved
// from the brk heap instead, and a heap with one live block near its top cannot give the freed
// ones back: the peak of a tour of the games in a window was some 30 MB higher for it. With a fixed
// threshold every picture is a mapping of its own, returned to the system when the picture goes.
void keepBigBlocksInTheirOwnMappings() {
    constexpr int kMmapThresholdBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
}

} // namespace

int main(int argc, char** argv) {
    keepBigBlocksInTheirOwnMappings();
    platform::Runner::Program program;
    program.version = TAMBOREE_VERSION;
    program.defaultAssetsDir = TAMBOREE_DEFAULT_ASSETS;
    // The splash's pictures and the title's landscape: a folder without them is no pack.
    program.packKeyFiles = {"splash_vellumix_landscape.png", "play_portrait.png", "s1.png"};
    program.makeDelegate = [] { return std::make_unique<AppDelegate>(); };
    program.hostClasses = HostClasses::desktop();
    return platform::Runner::main(argc, argv, program);
}
