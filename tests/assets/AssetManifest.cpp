/*
 * Turns the tab-separated asset manifest into rows, a set of known names and a list of problems.
 * load() hands the file's text to parse(), which skips blank and comment lines, checks the header
 * and gives each later line to addRow(). A row with the wrong cell count or a repeated name is
 * recorded as a problem and left out, and parsing goes on, so one pass reports them all.
 */
#include "AssetManifest.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace tamboree::testing {

namespace {

std::vector<std::string> splitTabs(const std::string& text) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(text);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    // getline() yields nothing after a final tab, so the empty last cell is added here: "a", tab,
    // "b", tab makes 3 cells.
    if (!text.empty() && text.back() == '\t') cells.emplace_back();
    return cells;
}

// Gives 0 for a cell that is empty or holds anything but digits, without recording a problem. The
// check also turns away signs and spaces, which stoi() would accept.
int sizeCell(const std::string& cell) {
    if (cell.empty() || cell.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(cell);
}

// frames=Title1.png..Title12.png names Title1.png to Title12.png.
std::vector<std::string> sheetFrames(const std::string& frames) {
    // The lazy prefix leaves the whole number to the digit group: Title12.png splits into Title
    // and 12, not Title1 and 2.
    static const std::regex range(R"((.*?)([0-9]+)\.png\.\.(.*?)([0-9]+)\.png)");
    std::smatch match;
    std::vector<std::string> names;
    if (!std::regex_match(frames, match, range) || match[1] != match[3]) return names;
    // Both ends are included, and a range that runs backwards names nothing.
    for (int k = std::stoi(match[2]); k <= std::stoi(match[4]); ++k)
        names.push_back(match[1].str() + std::to_string(k) + ".png");
    return names;
}

} // namespace

// Splits the look at white space and takes the first word that begins with the key, so a value
// cannot contain spaces.
std::string AssetManifest::lookValue(const std::string& look, const std::string& key) {
    std::istringstream words(look);
    std::string word;
    while (words >> word) {
        if (word.rfind(key + "=", 0) == 0) return word.substr(key.size() + 1);
    }
    return "";
}

void AssetManifest::addRow(int line, const std::string& text) {
    std::vector<std::string> cells = splitTabs(text);
    if (cells.size() != 5) {
        problems_.push_back("manifest:" + std::to_string(line) + ": expected 5 tab-separated cells, found " +
                            std::to_string(cells.size()));
        return;
    }
    ManifestRow row{line, cells[0], cells[1], sizeCell(cells[2]), sizeCell(cells[3]), cells[4]};
    // emplace() leaves an existing entry alone, so a third listing is still reported against the
    // first line.
    auto [place, fresh] = firstLine_.emplace(row.name, line);
    if (!fresh) {
        problems_.push_back("manifest:" + std::to_string(line) + ": " + row.name + " is already listed on line " +
                            std::to_string(place->second));
        return;
    }
    known_.insert(row.name);
    if (row.kind == "sheet") {
        for (const std::string& frame : sheetFrames(lookValue(row.look, "frames"))) known_.insert(frame);
    }
    rows_.push_back(std::move(row));
}

AssetManifest AssetManifest::parse(const std::string& text) {
    AssetManifest manifest;
    std::istringstream in(text);
    std::string line;
    bool headerSeen = false;
    for (int number = 1; std::getline(in, line); ++number) {
        // Removes the carriage return of a CRLF ending, which would otherwise stay in the last
        // cell and make the header comparison fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        if (!headerSeen) {
            headerSeen = true;
            // The first line that is neither blank nor a comment is used up as the header even
            // when it is wrong, so it never becomes a row.
            if (line != "name\tkind\twidth\theight\tlook")
                manifest.problems_.push_back("manifest:" + std::to_string(number) + ": the first row is not the header");
            continue;
        }
        manifest.addRow(number, line);
    }
    if (!headerSeen) manifest.problems_.push_back("manifest:1: the file has no header row");
    return manifest;
}

AssetManifest AssetManifest::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        AssetManifest missing;
        missing.problems_.push_back(path + ": cannot be read");
        return missing;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

} // namespace tamboree::testing
