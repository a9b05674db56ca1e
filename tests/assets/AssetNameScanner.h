#pragma once

#include <string>
#include <vector>

#include "AssetManifest.h"

namespace tamboree::testing {

// A file name found in a source text: a string literal ending in an asset extension. A literal
// holding a printf conversion ("Speed_fill%d.png") is a pattern for a family of files.
struct AssetReference {
    std::string name;
    std::string where; // "file:line"
    bool isPattern = false;
};

// Finds asset names in C++ sources and checks them against the manifest.
class AssetNameScanner {
public:
    // The asset literals of one source text; comments and character literals are skipped.
    static std::vector<AssetReference> scan(const std::string& source, const std::string& fileName);
    // All .h/.cpp files below a folder (none when the folder does not exist).
    static std::vector<AssetReference> scanTree(const std::string& folder);

    // One message for each reference that the manifest lacks: a plain name that is not listed, a
    // pattern with no listed expansion, or a pattern whose numbers have a gap (1, 2, 4).
    static std::vector<std::string> missing(const std::vector<AssetReference>& references,
                                            const AssetManifest& manifest);
    static bool isAssetName(const std::string& literal);
};

} // namespace tamboree::testing
