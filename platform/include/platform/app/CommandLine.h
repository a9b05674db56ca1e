#pragma once

#include <string>

#include "platform/app/RunOptions.h"

namespace platform {

// Parses the program's command line. Unknown options and malformed values are errors, never ignored.
class CommandLine {
public:
    // The longest monkey run one command asks for.
    static constexpr long kMostMonkeyEvents = 1'000'000'000;

    struct Result {
        RunOptions options;
        // -1: go on and run; otherwise exit at once with this status (0 after --help/--version).
        int exitStatus = -1;
        // What to print before exiting: usage, version, or a one-line error naming the option.
        std::string message;
    };

    static Result parse(int argc, const char* const* argv, const std::string& version);
};

} // namespace platform
