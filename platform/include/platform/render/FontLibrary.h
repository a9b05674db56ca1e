#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace platform {

// Finds and opens the fonts that labels name. A name is either a font file among the assets
// ("Arial Black.ttf", "impact_0.ttf") or a bare name ("CHEESEBU_1", "impact_3", "Arial"), which is
// tried as an asset with a font extension and then through the aliases of the asset pack's
// "fonts.json" ({"aliases": {name: path}, "fallback": [paths]}). Every name ends in the fallback
// chain (a Latin font, then fonts for Cyrillic, Arabic, Chinese and Japanese), which the text
// rasteriser walks glyph by glyph, so that a caption in any of these scripts is readable. A name
// found nowhere logs one warning and uses the fallback chain alone; a "fonts.json" that is missing or
// not a JSON object logs one warning for itself instead.
class FontLibrary {
public:
    using Font = _TTF_Font;

    static FontLibrary& shared();

    // The font files to try for the name, best first (never empty while any fallback font exists).
    const std::vector<std::string>& chainFor(const std::string& fontName);
    // An open font of the file at the pixel size, owned by the library; nullptr when the file cannot
    // be opened (logged once).
    Font* open(const std::string& path, int pixelSize);
    // The open fonts of the name's chain at the pixel size, best first (those that can be opened).
    // Kept until a font is closed, so that measuring and drawing a caption again looks nothing up.
    const std::vector<Font*>& openChain(const std::string& fontName, int pixelSize);

    // Replaces what "fonts.json" would give (tests); aliases and fallback files are absolute paths
    // or asset names.
    void setConfiguration(std::map<std::string, std::string> aliases, std::vector<std::string> fallback);
    // Closes every font and forgets names and configuration; the next look-up reads "fonts.json"
    // again.
    void reset();

    // The fonts of this machine used when the pack names none.
    static const std::vector<std::string>& systemFallbackFonts();

private:
    FontLibrary();
    ~FontLibrary();
    void refreshIfAssetsMoved();
    void loadPackConfiguration();
    std::string resolveOwnFont(const std::string& fontName) const;
    std::string resolveFile(const std::string& pathOrAsset) const;
    std::vector<std::string> fallbackChain() const;

    bool configured_ = false;
    // "fonts.json" is missing or unreadable: its one warning stands for every name it would have given.
    bool configurationLost_ = false;
    std::vector<std::string> searchPathsSeen_;
    std::map<std::string, std::string> aliases_;
    std::vector<std::string> fallback_;
    std::unordered_map<std::string, std::vector<std::string>> chains_;
    std::unordered_map<std::string, Font*> openFonts_;
    std::unordered_map<std::string, std::unordered_map<int, std::vector<Font*>>> openChains_;
    std::uint64_t closings_ = 0;  // times every open font was closed to make room
    std::unordered_map<std::string, bool> unopenable_;
};

} // namespace platform
