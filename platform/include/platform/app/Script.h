#pragma once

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
class Script {
public:
    struct Result {
        std::vector<ScriptCommand> commands;
        std::string error;  // "" when the whole text parsed; otherwise "<name>:<line>: <what is wrong>"
        bool ok() const { return error.empty(); }
    };

    // `name` is used in error messages (usually the file name).
    static Result parse(const std::string& text, const std::string& name);
    static Result parseFile(const std::string& path);
};

} // namespace platform
