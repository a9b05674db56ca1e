#pragma once

#include <string>
#include <vector>

// Runs the real tamboree program with arguments and collects what it printed and its exit status.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;

    // Standard output goes to `stdoutTarget` when one is given (a full device, for write failures);
    // `out` then stays empty.
    static ProgramRun run(const std::vector<std::string>& args, const std::string& workFolder,
                          const std::string& stdoutTarget = "");
};
