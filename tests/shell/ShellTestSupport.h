#pragma once

// Helpers of the shell and menus tests: the app's stage (support/AppStage.h) and a file writer.

#include <fstream>
#include <string>

#include "support/AppStage.h"

namespace shelltest {

using namespace apptest;

inline void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

}  // namespace shelltest
