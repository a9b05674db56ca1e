/*
 * Finds asset names in the string literals of C++ source and reports the ones the manifest does
 * not know. scanTree() feeds each source file to scan(), a small hand-written tokenizer that
 * passes over comments and keeps literals ending in a known extension. missing() then looks plain
 * names up directly, and turns names with printf fields into a regular expression that is matched
 * against the known names.
 */
#include "AssetNameScanner.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace tamboree::testing {

namespace {

const std::vector<std::string> kExtensions = {".png", ".plist", ".ttf", ".ogg", ".mp3", ".m4a"};
// Matches fields such as %d, %02d and %s. The conversion letter is captured so that patternRegex()
// can tell numbers from text. A precision or a length modifier, as in %ld, does not match.
const std::regex kConversion(R"(%[-+ #0]*[0-9]*(d|i|u|s))");

// The text must be longer than the tail, so a bare ".png" is not taken for a file name.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads the literal starting at the opening quote; returns the index after the closing quote.
std::size_t readLiteral(const std::string& s, std::size_t i, std::string& value) {
    value.clear();
    for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            // Taking the next character along with the backslash keeps an escaped quote from
            // ending the literal.
            char next = s[++i];
            value += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else if (s[i] == '\n') {
            // An unclosed literal ends with its line. The index returned is then just past the
            // newline, so scan() counts that newline in the literal's range.
            break;
        } else {
            value += s[i];
        }
    }
    return i + 1;
}

// Starts at the quote after the R. The delimiter between the quote and the parenthesis becomes
// part of the closing text: for R"x(a)x" the search is for )x" and the value is a.
std::size_t readRawLiteral(const std::string& s, std::size_t i, std::string& value) {
    std::size_t open = s.find('(', i);
    if (open == std::string::npos) return s.size();
    std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
    std::size_t end = s.find(close, open);
    if (end == std::string::npos) return s.size();
    value = s.substr(open + 1, end - open - 1);
    return end + close.size();
}

// Builds an expression in which each field is a group and all other text is escaped, so that a dot
// matches only a dot. For example coin%02d.png becomes coin([0-9]+)\.png with numberFields 1; the
// width is not enforced.
std::string patternRegex(const std::string& pattern, int& numberFields) {
    std::string out;
    numberFields = 0;
    std::smatch match;
    std::string rest = pattern;
    while (std::regex_search(rest, match, kConversion)) {
        for (char c : match.prefix().str()) out += std::string(std::strchr(".^$|()[]{}*+?\\", c) ? "\\" : "") + c;
        bool number = match[1] != "s";
        out += number ? "([0-9]+)" : "(.+)";
        numberFields += number ? 1 : 0;
        // Has to be the last use of match in the loop, because match points into rest and is
        // invalid once rest changes.
        rest = match.suffix();
    }
    for (char c : rest) out += std::string(std::strchr(".^$|()[]{}*+?\\", c) ? "\\" : "") + c;
    return out;
}

std::string missingPattern(const AssetReference& ref, const AssetManifest& manifest) {
    int numberFields = 0;
    const std::regex family(patternRegex(ref.name, numberFields));
    std::set<long> numbers;
    int matches = 0;
    for (const std::string& name : manifest.knownNames()) {
        std::smatch match;
        if (!std::regex_match(name, match, family)) continue;
        ++matches;
        // A size of 2 is the whole match plus one group, so numbers are gathered only when the
        // number is the sole field. With more fields there is no single series to check for gaps.
        if (numberFields == 1 && match.size() == 2) numbers.insert(std::stol(match[1]));
    }
    if (matches == 0) return ref.where + ": no file of the family \"" + ref.name + "\" is in the manifest";
    if (numberFields == 1 && !numbers.empty()) {
        // Checks from the lowest number found to the highest, and reports the first gap only: 3, 4
        // and 6 lack 5, while 3, 4 and 5 pass although 1 and 2 are absent.
        for (long k = *numbers.begin(); k <= *numbers.rbegin(); ++k) {
            if (!numbers.count(k))
                return ref.where + ": the family \"" + ref.name + "\" lacks number " + std::to_string(k) +
                       " in the manifest";
        }
    }
    return "";
}

} // namespace

bool AssetNameScanner::isAssetName(const std::string& literal) {
    // A slash rules a literal out even when its extension fits, so "img/a.png" is ignored.
    if (literal.find('\n') != std::string::npos || literal.find('/') != std::string::npos) return false;
    return std::any_of(kExtensions.begin(), kExtensions.end(),
                       [&](const std::string& ext) { return endsWith(literal, ext); });
}

std::vector<AssetReference> AssetNameScanner::scan(const std::string& source, const std::string& fileName) {
    std::vector<AssetReference> found;
    int line = 1;
    std::string value;
    for (std::size_t i = 0; i < source.size();) {
        char c = source[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (source.compare(i, 2, "//") == 0) {
            // Stops on the newline rather than after it, so that the first branch counts it.
            // Without a newline, min() turns npos into the end of the source.
            i = std::min(source.find('\n', i), source.size());
        } else if (source.compare(i, 2, "/*") == 0) {
            std::size_t end = source.find("*/", i + 2);
            end = end == std::string::npos ? source.size() : end + 2;
            line += static_cast<int>(std::count(source.begin() + i, source.begin() + end, '\n'));
            i = end;
        } else if (c == '\'') {
            std::size_t end = i + 1;
            while (end < source.size() && source[end] != '\'' && source[end] != '\n') end += source[end] == '\\' ? 2 : 1;
            i = end + 1;
        } else if (c == '"' || (c == 'R' && i + 1 < source.size() && source[i + 1] == '"')) {
            // Kept before the literal's own newlines are added, so a raw literal over several
            // lines is reported where it opens.
            int startLine = line;
            std::size_t end = c == 'R' ? readRawLiteral(source, i + 1, value) : readLiteral(source, i, value);
            // readLiteral() returns one past the end of the source when the last literal is
            // unclosed, so the end is held back before counting.
            line += static_cast<int>(std::count(source.begin() + i, source.begin() + std::min(end, source.size()), '\n'));
            i = end;
            if (isAssetName(value)) {
                bool pattern = std::regex_search(value, kConversion);
                found.push_back({value, fileName + ":" + std::to_string(startLine), pattern});
            }
        } else {
            ++i;
        }
    }
    return found;
}

std::vector<AssetReference> AssetNameScanner::scanTree(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<AssetReference> all;
    if (!fs::is_directory(folder)) return all;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".hpp")) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the references, and so the messages,
    // in the same order on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Paths are taken from the parent of the folder, so they keep its name: scanning game/src
        // gives src/Main.cpp.
        auto refs = scan(text.str(), fs::relative(path, fs::path(folder).parent_path()).string());
        all.insert(all.end(), refs.begin(), refs.end());
    }
    return all;
}

std::vector<std::string> AssetNameScanner::missing(const std::vector<AssetReference>& references,
                                                   const AssetManifest& manifest) {
    std::vector<std::string> messages;
    for (const AssetReference& ref : references) {
        // A name used in two places gives two messages, since each carries its own location.
        std::string message = ref.isPattern ? missingPattern(ref, manifest)
                              : manifest.knows(ref.name) ? ""
                                                         : ref.where + ": \"" + ref.name + "\" is not in the manifest";
        if (!message.empty()) messages.push_back(message);
    }
    return messages;
}

} // namespace tamboree::testing
