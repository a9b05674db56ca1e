#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tamboree::testing {

// One row of assets/manifest: name, kind, width, height and look (see assets/README.md).
struct ManifestRow {
    int line = 0;
    std::string name;
    std::string kind;
    int width = 0;
    int height = 0;
    std::string look;
};

// The manifest as the tests read it: its rows, the problems found while reading (each naming its
// line) and the names a program may ask for (files plus the frame names of sprite sheets).
class AssetManifest {
public:
    static AssetManifest parse(const std::string& text);
    static AssetManifest load(const std::string& path);

    const std::vector<ManifestRow>& rows() const { return rows_; }
    const std::vector<std::string>& problems() const { return problems_; }
    const std::set<std::string>& knownNames() const { return known_; }
    bool knows(const std::string& name) const { return known_.count(name) > 0; }

    // The value of key=VALUE in a look, or "" when absent.
    static std::string lookValue(const std::string& look, const std::string& key);

private:
    void addRow(int line, const std::string& text);

    std::vector<ManifestRow> rows_;
    std::vector<std::string> problems_;
    std::set<std::string> known_;
    std::map<std::string, int> firstLine_;
};

} // namespace tamboree::testing
