/*
 * Gives a monkey event its two outward forms: a line of text for people and logs, and a
 * ScriptCommand for the player. Both are built from the same fields without changing the event,
 * and the file-local helpers map its kind to a verb or a script kind. Draw is the one kind that
 * changes shape on the way to a command.
 */
#include "platform/app/MonkeyEvent.h"

#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

using Kind = MonkeyEvent::Kind;

// The monkey's numbers are hundredths: written with at most two decimals, they read back exactly.
std::string hundredthsText(double value) {
    // Rounding to whole hundredths first keeps binary noise out of the text: 3.07 gives 307, so
    // whole 3, part 7 and "3.07", while 12.5 gives part 50 and "12.5". The sign comes from the
    // rounded total, so -0.004 is written "0".
    const long long total = std::llround(value * 100);
    const long long whole = std::llabs(total) / 100, part = std::llabs(total) % 100;
    std::string text = (total < 0 ? "-" : "") + std::to_string(whole);
    if (part == 0) return text;
    text += '.';
    text += static_cast<char>('0' + part / 10);
    if (part % 10) text += static_cast<char>('0' + part % 10);
    return text;
}

const char* verb(Kind kind) {
    switch (kind) {
        case Kind::Tap: return "tap";
        case Kind::Drag: return "drag";
        case Kind::Down: return "down";
        case Kind::Move: return "move";
        case Kind::Up: return "up";
        case Kind::Back: return "back";
        case Kind::Background: return "background";
        case Kind::Foreground: return "foreground";
        case Kind::Host: return "host";
        case Kind::Wait: return "wait";
        case Kind::Draw: return "draw";
    }
    return "";
}

ScriptCommand::Kind scriptKind(Kind kind) {
    using Script = ScriptCommand::Kind;
    switch (kind) {
        case Kind::Tap: return Script::Tap;
        case Kind::Drag: return Script::Drag;
        case Kind::Down: return Script::Down;
        case Kind::Move: return Script::Move;
        case Kind::Up: return Script::Up;
        case Kind::Back: return Script::Back;
        case Kind::Background: return Script::Background;
        case Kind::Foreground: return Script::Foreground;
        case Kind::Host: return Script::Host;
        case Kind::Wait:
        case Kind::Draw: break;
    }
    // Wait lands here; command() deals with Draw before it calls this.
    return Script::Wait;
}

} // namespace

std::string MonkeyEvent::line() const {
    std::string text = verb(kind);
    if (kind == Kind::Host) {
        text += ' ' + method;
        // An empty argument is written as two quotes, which keeps it apart from a call with no
        // argument.
        if (argument) text += ' ' + (argument->empty() ? std::string("\"\"") : *argument);
    }
    for (double number : numbers) text += ' ' + hundredthsText(number);
    return text;
}

ScriptCommand MonkeyEvent::command() const {
    ScriptCommand command;
    // Draw becomes a request for zero frames, so no numbers are copied from the event.
    if (kind == Kind::Draw) {
        command.kind = ScriptCommand::Kind::Frames;
        command.numbers = {0};
        return command;
    }
    command.kind = scriptKind(kind);
    command.numbers = numbers;
    if (kind == Kind::Host) {
        command.text = method;
        command.argument = argument;
    }
    return command;
}

} // namespace platform
