#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Script.h"
#include "platform/base/Geometry.h"

namespace platform {

// Plays the commands of a script against the running director, one frame of 1/60 s at a time.
// Touch coordinates are reference units (1024 x 768 over the window, origin bottom-left).
class ScriptPlayer {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    struct Hooks {
        std::function<void()> frame;  // runs one frame
        // Writes the frame as shown; false when the file cannot be written.
        std::function<bool(const std::string& path)> screenshot;
        // The host calls a native method with its optional argument.
        std::function<void(const std::string& method, const std::optional<std::string>& argument)> hostCall;
    };

    // Status of a whole play.
    enum Status { Done = 0, ExpectFailed = 1, ScriptError = 2 };

    ScriptPlayer(std::string scriptName, Hooks hooks);

    Status play(const std::vector<ScriptCommand>& commands);
    // After a failed play: "<script>:<line>: <what happened>".
    const std::string& message() const { return message_; }

    // The class of the running scene's layer (its first Layer child), or of the scene when it has none.
    // While a transition runs, the class of the scene it brings in.
    static std::string runningSceneClass();
    // Reference units to the view pixels the director converts back.
    static Vec2 referenceToView(double x, double y);

private:
    Status playOne(const ScriptCommand& command);
    Status endedEarly(const std::vector<ScriptCommand>& commands, std::size_t next);
    void frames(long count);
    void touch(int phase, double x, double y);
    void drag(const std::vector<double>& n);
    Status fail(const ScriptCommand& command, Status status, const std::string& what);
    bool writeDump(const std::string& path);

    std::string scriptName_;
    Hooks hooks_;
    std::string message_;
};

} // namespace platform
