// Fuzz target: the script reader on arbitrary bytes. A script it accepts holds only commands whose
// numbers are in range (so that playing it ends); one it refuses names a line of the text and keeps
// no command. Built and run by scripts/fuzz.
// sources: platform/src/app/Script.cpp

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/app/Script.h"

namespace {

using platform::Script;
using platform::ScriptCommand;
using Kind = ScriptCommand::Kind;

// The far edges count as inside. NaN fails every comparison and so is refused.
bool inFrame(double x, double y) {
    return x >= 0 && x <= Script::kReferenceWidth && y >= 0 && y <= Script::kReferenceHeight;
}

bool duration(double seconds) { return seconds >= 0 && seconds <= Script::kMostSeconds; }

// Kinds that carry text or nothing fall to 0, so a stray number on one of them is caught too.
std::size_t expectedNumbers(Kind kind) {
    switch (kind) {
        case Kind::Wait:
        case Kind::Frames: return 1;
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: return 2;
        case Kind::Drag: return 5;
        default: return 0;
    }
}

bool bounded(const ScriptCommand& command) {
    const auto& n = command.numbers;
    // The count comes first because the cases below index up to n[4] without looking at the size.
    if (n.size() != expectedNumbers(command.kind)) return false;
    if (!std::all_of(n.begin(), n.end(), [](double v) { return std::isfinite(v); })) return false;
    switch (command.kind) {
        case Kind::Wait: return duration(n[0]);
        // A frame count must be whole: 2.5 fails, since its floor is 2.
        case Kind::Frames: return n[0] >= 0 && n[0] <= static_cast<double>(Script::kMostFrames) && n[0] == std::floor(n[0]);
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: return inFrame(n[0], n[1]);
        case Kind::Drag: return inFrame(n[0], n[1]) && inFrame(n[2], n[3]) && duration(n[4]);
        case Kind::Host:
        case Kind::Screenshot:
        case Kind::Dump:
        case Kind::ExpectScene: return !command.text.empty() && command.text.find('\0') == std::string::npos;
        default: return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The last line needs no newline, so "a\nb" has one newline and two lines, and empty input
    // counts as one.
    const auto lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
    const auto result = Script::parse(text, "fuzz");
    if (!result.ok()) {
        if (!result.commands.empty()) __builtin_trap();  // nothing half read is played
        if (result.error.rfind("fuzz:", 0) != 0) __builtin_trap();
        char* end = nullptr;
        // The text must read like "fuzz:3:" and so on. Skipping the five characters of "fuzz:"
        // leaves the number, and `end` must then stand on the colon. Without digits strtol gives
        // 0, which the lower bound refuses.
        const long line = std::strtol(result.error.c_str() + 5, &end, 10);
        if (line < 1 || line > lines || *end != ':') __builtin_trap();
        return 0;
    }
    int previousLine = 0;
    for (const auto& command : result.commands) {
        // Line numbers must strictly rise, so a line yields at most one command; starting from 0
        // also makes the first at least 1.
        if (command.line <= previousLine || command.line > lines) __builtin_trap();
        previousLine = command.line;
        if (!bounded(command)) __builtin_trap();
    }
    return 0;
}
