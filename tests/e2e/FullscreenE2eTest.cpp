// A full-screen window on a display without a window manager (Xvfb): nobody honours the full-screen
// request there, so the window must be made at the desktop's size itself.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

// Runs the program full screen on a 1280 x 800 virtual display and reports the X window's
// geometry as xwininfo sees it ("" when the window never showed).
std::string fullscreenWindowGeometry(const fs::path& work) {
    fs::create_directories(work);
    const fs::path report = work / "geometry.txt";
    // The generated pack: a folder without it is refused before any window opens.
    const std::string program = std::string(TAMBOREE_BINARY) + " --fullscreen --mute --assets '" +
                                std::string(TAMBOREE_ASSET_PACK) + "' --data " + (work / "data").string();
    const fs::path probe = work / "probe.sh";
    std::ofstream(probe) << program << " >/dev/null 2>&1 &\n"
                         << "p=$!; g=\n"
                         // Up to a minute: a loaded machine (or a sanitizer build) can take
                         // seconds to open the window; the loop ends as soon as it shows.
                         << "for i in $(seq 1200); do\n"
                         << "  g=$(xwininfo -name Tamboree 2>/dev/null | grep -E 'Width|Height' | tr -d ' ')\n"
                         << "  [ -n \"$g\" ] && break; sleep 0.05\n"
                         << "done\n"
                         << "kill $p; wait $p; echo $g\n";
    const std::string command = "xvfb-run -a -s '-screen 0 1280x800x24' sh " + probe.string() + " > " +
                                report.string() + " 2>&1";
    std::system(command.c_str());
    return fileText(report);
}

TEST(FullscreenE2e, TheWindowCoversTheDesktopWithoutAWindowManager) {
    const fs::path work = fs::temp_directory_path() / ("tamboree-fullscreen-" + std::to_string(::getpid()));
    fs::remove_all(work);
    ASSERT_TRUE(fs::is_directory(TAMBOREE_ASSET_PACK)) << "no generated asset pack at " << TAMBOREE_ASSET_PACK;
    const std::string geometry = fullscreenWindowGeometry(work);
    fs::remove_all(work);
    EXPECT_NE(geometry.find("Width:1280"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Height:800"), std::string::npos) << geometry;
}

} // namespace
