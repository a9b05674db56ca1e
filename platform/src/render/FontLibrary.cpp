/*
 * Turns a font name into a chain of font files and opens that chain at a pixel size. openChain
 * first reloads the pack configuration if the asset search paths changed, then asks chainFor for
 * the paths (the named font, the configured fallbacks, the system fallbacks) and open for each
 * font. Paths are cached in chains_, open fonts in openFonts_ and finished chains in openChains_.
 * The library owns the fonts, so a pointer from openChain is good only until the cache is emptied
 * by a later opening or by reset.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetLocator.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

// Open fonts kept at once; past this the cache starts afresh (labels re-render rarely).
constexpr std::size_t kMaxOpenFonts = 96;
constexpr const char* kPackConfiguration = "fonts.json";
constexpr std::size_t kMaxConfigurationBytes = 1u << 20;
constexpr const char* kFontExtensions[] = {".ttf", ".TTF", ".otf", ".ttc"};

bool hasFontExtension(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot);
    // The lambda takes unsigned char because tolower is undefined for negative values, which plain
    // char can hold for bytes above 127.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    // The error_code overload makes a path that cannot be examined count as no file instead of
    // throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    // The engine may already be running, so it is started only when needed. A failure is logged
    // and construction goes on.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::error(std::string("fonts: cannot start the font engine: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    reset();
}

const std::vector<std::string>& FontLibrary::systemFallbackFonts() {
    // The disk is checked on the first call only; fonts installed later are not noticed while the
    // process runs.
    static const std::vector<std::string> fonts = [] {
        const char* candidates[] = {
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",       // Latin, Cyrillic, Arabic
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",        // Chinese, Japanese
            "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
        };
        std::vector<std::string> found;
        for (const char* path : candidates) {
            if (isRegularFile(path)) found.emplace_back(path);
        }
        return found;
    }();
    return fonts;
}

void FontLibrary::setConfiguration(std::map<std::string, std::string> aliases,
                                   std::vector<std::string> fallback) {
    aliases_ = std::move(aliases);
    fallback_ = std::move(fallback);
    configured_ = true;
    configurationLost_ = false;
    // Noting the present search paths keeps refreshIfAssetsMoved from replacing these values with
    // the pack's. They hold until the paths change or reset is called.
    searchPathsSeen_ = AssetLocator::shared().searchPaths();
    chains_.clear();
    // Chains built from the old aliases are dropped, but the open fonts stay, since they are keyed
    // by file path and size and remain correct.
    openChains_.clear();
}

void FontLibrary::reset() {
    // Fonts are closed before the chains pointing at them are dropped, so no pointer from
    // openChain may be used afterwards.
    for (auto& [key, font] : openFonts_) TTF_CloseFont(font);
    openFonts_.clear();
    openChains_.clear();
    unopenable_.clear();
    chains_.clear();
    aliases_.clear();
    fallback_.clear();
    configured_ = false;
    configurationLost_ = false;
    searchPathsSeen_.clear();
}

void FontLibrary::refreshIfAssetsMoved() {
    const auto& searchPaths = AssetLocator::shared().searchPaths();
    if (configured_ && searchPaths == searchPathsSeen_) return;
    // Cached paths may point into the old asset folders, and names that failed before may now
    // resolve.
    chains_.clear();
    openChains_.clear();
    if (!configured_ || searchPaths != searchPathsSeen_) loadPackConfiguration();
    searchPathsSeen_ = searchPaths;
    configured_ = true;
}

void FontLibrary::loadPackConfiguration() {
    aliases_.clear();
    fallback_.clear();
    configurationLost_ = false;
    if (AssetLocator::shared().searchPaths().empty()) return;  // no asset folder: no pack to read
    // Assumed lost until the file has parsed as an object, so each early return below leaves it
    // set. chainFor then skips its warning per font, as the cause has been logged once here.
    configurationLost_ = true;
    auto text = AssetLocator::shared().readFile(kPackConfiguration, kMaxConfigurationBytes);
    if (!text) {
        // Looked up again only to tell a missing file from one that exists but could not be read.
        const bool absent = AssetLocator::shared().fullPathForFilename(kPackConfiguration).empty();
        Log::warnOnce(std::string("font-configuration:") + (absent ? "absent" : "unreadable"),
                      std::string("fonts: ") + kPackConfiguration +
                          (absent ? " not found in the assets" : " cannot be read (or is over 1 MiB)") +
                          "; fonts are looked for among the assets, else the fallback fonts are used");
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::warnOnce("font-configuration:invalid",
                      std::string("fonts: ") + kPackConfiguration + " is not a JSON object; ignored");
        return;
    }
    configurationLost_ = false;
    if (auto it = json.find("aliases"); it != json.end() && it->is_object()) {
        for (auto& [name, path] : it->items()) {
            // Entries that are not strings are skipped one by one, so a bad entry does not cost
            // the rest.
            if (path.is_string()) aliases_[name] = path.get<std::string>();
        }
    }
    if (auto it = json.find("fallback"); it != json.end() && it->is_array()) {
        for (auto& path : *it) {
            if (path.is_string()) fallback_.push_back(path.get<std::string>());
        }
    }
}

std::string FontLibrary::resolveFile(const std::string& pathOrAsset) const {
    // Only a leading slash marks a path on disk; other names must pass the relative name check and
    // are looked up among the assets. An empty result means not found.
    if (!pathOrAsset.empty() && pathOrAsset.front() == '/') {
        return isRegularFile(pathOrAsset) ? pathOrAsset : std::string();
    }
    return AssetLocator::isSafeRelativeName(pathOrAsset)
               ? AssetLocator::shared().fullPathForFilename(pathOrAsset)
               : std::string();
}

// Tries the name as an asset, then with each extension, then as an alias. "Title" can thus match
// Title.ttf before an alias "Title" is considered, while "Title.v2" still gets extensions tried
// because ".v2" is not a font ending.
std::string FontLibrary::resolveOwnFont(const std::string& fontName) const {
    if (AssetLocator::isSafeRelativeName(fontName)) {
        if (auto path = AssetLocator::shared().fullPathForFilename(fontName); !path.empty()) return path;
        if (!hasFontExtension(fontName)) {
            for (const char* ext : kFontExtensions) {
                auto path = AssetLocator::shared().fullPathForFilename(fontName + ext);
                if (!path.empty()) return path;
            }
        }
    }
    auto alias = aliases_.find(fontName);
    if (alias == aliases_.end()) {
        // Scenes spell the same font "Arial" and "ARIAL".
        alias = std::find_if(aliases_.begin(), aliases_.end(), [&](const auto& entry) {
            return lowered(entry.first) == lowered(fontName);
        });
    }
    return alias != aliases_.end() ? resolveFile(alias->second) : std::string();
}

std::vector<std::string> FontLibrary::fallbackChain() const {
    std::vector<std::string> chain;
    for (const auto& entry : fallback_) {
        if (auto path = resolveFile(entry); !path.empty()) chain.push_back(path);
    }
    for (const auto& path : systemFallbackFonts()) chain.push_back(path);
    return chain;
}

const std::vector<std::string>& FontLibrary::chainFor(const std::string& fontName) {
    refreshIfAssetsMoved();
    // Names that were not found are cached too, with just the fallbacks as their chain.
    if (auto found = chains_.find(fontName); found != chains_.end()) return found->second;
    std::vector<std::string> chain;
    if (!fontName.empty()) {
        auto own = resolveOwnFont(fontName);
        // An empty font name asks for the fallbacks alone and gives no warning.
        if (own.empty() && !configurationLost_) {
            const auto alias = aliases_.find(fontName);
            const std::string named = alias == aliases_.end()
                                          ? ""
                                          : " (" + std::string(kPackConfiguration) + " names \"" + alias->second + "\")";
            Log::warnOnce("font:" + fontName,
                          "fonts: no font \"" + fontName + "\"" + named + "; the fallback fonts are used");
        } else if (!own.empty()) {
            chain.push_back(own);
        }
    }
    for (auto& path : fallbackChain()) {
        // The named font may also be listed as a fallback; it keeps its first place and is not
        // repeated.
        if (std::find(chain.begin(), chain.end(), path) == chain.end()) chain.push_back(std::move(path));
    }
    return chains_.emplace(fontName, std::move(chain)).first->second;
}

FontLibrary::Font* FontLibrary::open(const std::string& path, int pixelSize) {
    // One failure bars the path at every size until reset, which avoids retrying and logging on
    // each use.
    if (unopenable_.count(path)) return nullptr;
    std::string key = path + '#' + std::to_string(pixelSize);
    if (auto found = openFonts_.find(key); found != openFonts_.end()) return found->second;
    // With 96 fonts open, the next new one closes them all. openChains_ must go as well, since it
    // holds pointers to them, and closings_ tells openChain that its partly built list is stale.
    if (openFonts_.size() >= kMaxOpenFonts) {
        for (auto& [name, font] : openFonts_) TTF_CloseFont(font);
        openFonts_.clear();
        openChains_.clear();
        ++closings_;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Log::warning("fonts: cannot open " + path + ": " + TTF_GetError());
        unopenable_[path] = true;
        return nullptr;
    }
    openFonts_.emplace(std::move(key), font);
    return font;
}

const std::vector<FontLibrary::Font*>& FontLibrary::openChain(const std::string& fontName, int pixelSize) {
    refreshIfAssetsMoved();
    auto byName = openChains_.find(fontName);
    if (byName != openChains_.end()) {
        if (auto bySize = byName->second.find(pixelSize); bySize != byName->second.end()) return bySize->second;
    }
    std::vector<Font*> fonts;
    // Opening a font may close every open one to make room: then the chain is opened again, now
    // with room for all of it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        fonts.clear();
        const std::uint64_t closedBefore = closings_;
        for (const auto& path : chainFor(fontName)) {
            if (Font* font = open(path, pixelSize)) fonts.push_back(font);
        }
        if (closings_ == closedBefore) break;
    }
    return openChains_[fontName][pixelSize] = std::move(fonts);
}

} // namespace platform
