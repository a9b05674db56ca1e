/*
 * Turns a text script, one command per line with '#' starting a comment, into a list of checked
 * commands. parseFile reads the file within a size limit and passes the text to parse, which sends
 * each line through parseLine: look up the verb, split off its arguments, then check their ranges.
 * The helpers that can fail return an empty string for success and a message otherwise. Number
 * counts and ranges are settled here, so code that plays the commands can index their numbers
 * directly.
 */
#include "platform/app/Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

namespace platform {

namespace {

using Kind = ScriptCommand::Kind;

// One row per verb. numberCount is read only when takesText is false, so the text verbs carry 0
// there and have their words checked in parseLine.
struct Grammar {
    Kind kind;
    int numberCount;     // numbers expected after the verb
    bool takesText;      // a word (file, method, class) after the verb
    const char* usage;
};

// Built on the first call and shared afterwards. A new verb with numbers also needs a case in
// checkRanges, or its values pass unchecked.
const std::map<std::string, Grammar>& grammar() {
    static const std::map<std::string, Grammar> table = {
        {"wait", {Kind::Wait, 1, false, "wait S"}},
        {"frames", {Kind::Frames, 1, false, "frames N"}},
        {"tap", {Kind::Tap, 2, false, "tap X Y"}},
        {"down", {Kind::Down, 2, false, "down X Y"}},
        {"move", {Kind::Move, 2, false, "move X Y"}},
        {"up", {Kind::Up, 2, false, "up X Y"}},
        {"drag", {Kind::Drag, 5, false, "drag X1 Y1 X2 Y2 S"}},
        {"back", {Kind::Back, 0, false, "back"}},
        {"background", {Kind::Background, 0, false, "background"}},
        {"foreground", {Kind::Foreground, 0, false, "foreground"}},
        {"host", {Kind::Host, 0, true, "host METHOD [ARG]"}},
        {"screenshot", {Kind::Screenshot, 0, true, "screenshot FILE"}},
        {"dump", {Kind::Dump, 0, true, "dump FILE"}},
        {"expect", {Kind::ExpectScene, 0, true, "expect scene CLASS"}},
    };
    return table;
}

// Splits on any whitespace, '\r' included, so "tap 10 20\r" from a file with CRLF line ends still
// gives three words.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Reads one byte more than `limit`, so that a file that grew after its size was checked is caught.
std::string readAtMost(int fd, std::size_t limit, std::string& text) {
    text.clear();
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // A signal can interrupt the read before any byte arrives; that is no failure, so it is
        // tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return "cannot read the script file (" + std::string(std::strerror(errno)) + ")";
        if (got == 0) return "";
        text.append(chunk, static_cast<std::size_t>(got));
        // Tested after each append: a file of exactly `limit` bytes passes, and a refused one may
        // leave up to one chunk more in `text`.
        if (text.size() > limit) return "the script file is larger than " + std::to_string(limit) + " bytes";
    }
}

// The whole word must be a number: for "12px" strtod stops at 'p' and the word is refused. "1e3"
// is accepted as 1000, while "inf", "nan" and an overflowing "1e999" fail the isfinite test.
std::optional<double> parseNumber(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The rest of the line after the first `skip` words, trimmed: file names may hold spaces.
std::string restAfterWords(const std::string& line, int skip) {
    // For "dump  my file.json" with skip 1, pos moves to the end of the verb at 4, begin lands on
    // 6 and the result is "my file.json". When nothing follows the verb, the search runs off the
    // end and "" comes back.
    std::size_t pos = 0;
    for (int i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    const auto begin = line.find_first_not_of(" \t", pos);
    if (begin == std::string::npos) return "";
    const auto end = line.find_last_not_of(" \t\r");
    return line.substr(begin, end - begin + 1);
}

// Used for messages only: the stream keeps six significant digits, so 1234567 prints as
// 1.23457e+06.
std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string checkDuration(const char* what, double seconds) {
    if (seconds >= 0 && seconds <= Script::kMostSeconds) return "";
    return std::string(what) + " takes 0 to " + number(Script::kMostSeconds) + " seconds, got " + number(seconds);
}

// Touch points lie in the reference frame: beyond it no finger could reach.
std::string checkPoint(double x, double y) {
    if (x >= 0 && x <= Script::kReferenceWidth && y >= 0 && y <= Script::kReferenceHeight) return "";
    return "the point (" + number(x) + ", " + number(y) + ") is outside the reference frame (0 to " +
           number(Script::kReferenceWidth) + ", 0 to " + number(Script::kReferenceHeight) + ")";
}

// Call only after the number count has been checked, since the numbers are indexed without a test.
// Kinds without numbers fall to the default.
std::string checkRanges(const ScriptCommand& command) {
    const auto& n = command.numbers;
    switch (command.kind) {
        case Kind::Wait: return checkDuration("wait", n[0]);
        case Kind::Frames:
            // 2.0 passes and 2.5 does not, so the player's later cast to long drops nothing.
            if (n[0] >= 0 && n[0] <= static_cast<double>(Script::kMostFrames) && n[0] == std::floor(n[0])) return "";
            return "frames takes a whole number from 0 to " + std::to_string(Script::kMostFrames) + ", got " +
                   number(n[0]);
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: return checkPoint(n[0], n[1]);
        case Kind::Drag: {
            // The first problem found is the one reported: start point, then end point, then
            // duration.
            std::string problem = checkPoint(n[0], n[1]);
            if (problem.empty()) problem = checkPoint(n[2], n[3]);
            return problem.empty() ? checkDuration("drag", n[4]) : problem;
        }
        default: return "";
    }
}

// One line into `command`; "" when it parsed (`blank` when it holds no command), else what is wrong.
std::string parseLine(const std::string& raw, ScriptCommand& command, bool& blank) {
    // Must come before the words are parsed: strtod stops at a NUL, so a number with one inside
    // would otherwise be read as if it ended there.
    if (raw.find('\0') != std::string::npos) return "a NUL byte; a script is text";
    // The cut is made at the first '#' wherever it stands, so a file name cannot hold one: "dump
    // a#b" names the file "a". Without a '#', find gives npos and substr keeps the whole line.
    const std::string line = raw.substr(0, raw.find('#'));
    const auto words = splitWords(line);
    blank = words.empty();
    if (blank) return "";
    const auto found = grammar().find(words[0]);
    if (found == grammar().end()) return "unknown command '" + words[0] + "'";
    const Grammar& g = found->second;
    command.kind = g.kind;
    const std::string usage = std::string("expected '") + g.usage + "'";
    if (g.takesText) {
        if (g.kind == Kind::ExpectScene) {
            if (words.size() != 3 || words[1] != "scene") return usage;
            command.text = words[2];
        } else if (g.kind == Kind::Host) {
            // The method and its optional argument are single words; with no third word,
            // command.argument is left untouched.
            if (words.size() < 2 || words.size() > 3) return usage;
            command.text = words[1];
            if (words.size() == 3) command.argument = words[2];
        } else {
            command.text = restAfterWords(line, 1);
            if (command.text.empty()) return usage;
        }
        return "";
    }
    // The verb counts as a word too, so "tap 10 20" needs 2 + 1 = 3; too many numbers are refused
    // just like too few.
    if (static_cast<int>(words.size()) != g.numberCount + 1) return usage;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto value = parseNumber(words[i]);
        if (!value) return "'" + words[i] + "' is not a number; " + usage;
        command.numbers.push_back(*value);
    }
    return checkRanges(command);
}

// Opened without blocking, so that a FIFO is refused rather than waited on; the type is checked on
// the open file itself, so that nothing can be swapped in between the check and the read.
std::string readScriptFile(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "cannot read the script file (" + std::string(std::strerror(errno)) + ")";
    // Problems are collected here rather than returned, so that each path after a successful open
    // reaches the close below.
    std::string problem;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        problem = "cannot read the script file (" + std::string(std::strerror(errno)) + ")";
    } else if (S_ISDIR(info.st_mode)) {
        problem = "a folder, not a script file";
    } else if (!S_ISREG(info.st_mode)) {
        problem = "not a regular file (a device, a pipe or a socket), not a script file";
    } else if (static_cast<unsigned long long>(info.st_size) > Script::kMostBytes) {
        problem = "the script file is larger than " + std::to_string(Script::kMostBytes) + " bytes";
    } else {
        problem = readAtMost(fd, Script::kMostBytes, text);
    }
    ::close(fd);
    return problem;
}

} // namespace

// Stops at the first bad line. Empty text gives no commands and no error, and a last line without
// a newline is still read.
Script::Result Script::parse(const std::string& text, const std::string& name) {
    Result result;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNumber;
        ScriptCommand command;
        command.line = lineNumber;
        bool blank = false;
        if (std::string problem = parseLine(raw, command, blank); !problem.empty()) {
            // Drops the lines that did parse, so a failed result never carries half a script.
            result.commands.clear();
            result.error = name + ":" + std::to_string(lineNumber) + ": " + problem;
            return result;
        }
        // Blank and comment lines add no command but have been counted, so command.line matches
        // the line in the file.
        if (!blank) result.commands.push_back(std::move(command));
    }
    return result;
}

// A file that cannot be read is reported with its path alone; a parse error also gets a line
// number, with the path serving as the script's name.
Script::Result Script::parseFile(const std::string& path) {
    std::string text;
    if (std::string problem = readScriptFile(path, text); !problem.empty()) {
        Result result;
        result.error = path + ": " + problem;
        return result;
    }
    return parse(text, path);
}

} // namespace platform
