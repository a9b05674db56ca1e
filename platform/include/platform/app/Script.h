#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One command of a script file. Coordinates are reference units (1024 x 768, origin bottom-left).
struct ScriptCommand {
    enum class Kind {
        Wait, Frames, Tap, Down, Move, Up, Drag, Back, Background, Foreground,
        Host, Screenshot, Dump, ExpectScene
    };
    Kind kind = Kind::Wait;
    int line = 0;                 // 1-based line in the file, for messages
    std::vector<double> numbers;  // wait: S; frames: N; tap/down/move/up: X Y; drag: X1 Y1 X2 Y2 S
    std::string text;             // host: METHOD; screenshot/dump: FILE; expect scene: CLASS
    std::optional<std::string> argument;  // host: the optional ARG
};

// Parses the script language of the command line: one command a line, '#' starts a comment.
// Every number is bounded, so that no script runs for ever and no value overflows on its way to a
// frame count: a script can always be read, checked and played to its end.
class Script {
public:
    // The longest stretch of simulated time one command may ask for (wait, drag), and its frames.
    static constexpr double kMostSeconds = 3600;
    static constexpr long kMostFrames = 216000;  // kMostSeconds at 60 frames a second
    // The reference frame that touch points must lie in (its edges included).
    static constexpr double kReferenceWidth = 1024;
    static constexpr double kReferenceHeight = 768;
    // Larger files are refused unread: a script is typed by a person or written by a test.
    static constexpr std::size_t kMostBytes = 1 << 20;

    struct Result {
        std::vector<ScriptCommand> commands;
        std::string error;  // "" when the whole text parsed; otherwise "<name>:<line>: <what is wrong>"
        bool ok() const { return error.empty(); }
    };

    // `name` is used in error messages (usually the file name).
    static Result parse(const std::string& text, const std::string& name);
    // Refuses, naming the file, what is not a regular readable file of at most kMostBytes.
    static Result parseFile(const std::string& path);
};

} // namespace platform
