#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/app/Script.h"

namespace platform {

// One event of the monkey's random stream. Every kind but Draw is a script command, so that a stretch
// of a stream can be read back as a script; Draw draws the frame as it stands (off screen nothing is
// drawn otherwise), so that the drawing code meets what the events did to the scene.
struct MonkeyEvent {
    enum class Kind { Tap, Drag, Down, Move, Up, Back, Background, Foreground, Host, Wait, Draw };
    Kind kind = Kind::Wait;
    std::vector<double> numbers;          // as the script command's (wait: S; tap: X Y; drag: X1 Y1 X2 Y2 S)
    std::string method;                   // host
    std::optional<std::string> argument;  // host: none, or one word (possibly empty)
    bool aimed = false;                   // a tap aimed at a touchable node's box

    // The event as a script line ("tap 538 203"); an empty host argument is written as "".
    std::string line() const;
    // The script command that plays the event (for Draw, `frames 0`: the drawing is the caller's).
    ScriptCommand command() const;
};

} // namespace platform
