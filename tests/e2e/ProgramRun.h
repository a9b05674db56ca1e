#pragma once

#include <string>
#include <vector>

// Runs the real tamboree program with arguments and collects what it printed and its exit status.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;

    static ProgramRun run(const std::vector<std::string>& args, const std::string& workFolder);
};
