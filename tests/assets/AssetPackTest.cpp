// The manifest against the app's sources, and the generated pack against the manifest: every file
// is there, has the manifest's size and decodes.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "AssetManifest.h"
#include "AssetNameScanner.h"

namespace fs = std::filesystem;
using tamboree::testing::AssetManifest;
using tamboree::testing::AssetNameScanner;
using tamboree::testing::ManifestRow;

namespace {

// Checks two links of a chain: the names used in the sources must be in the manifest, and the
// generated pack must hold what the manifest describes. The manifest is loaded once and shared;
// most tests walk its rows and pick theirs by kind. Tests that read the pack first ask for its
// stamp, then open the files with the library or tool fit for the kind: SDL_image for pictures,
// pugixml for property lists, ffprobe for sounds and a JSON parser for the font table.
const std::string kSourceDir = TAMBOREE_SOURCE_DIR;
const std::string kPack = TAMBOREE_ASSET_PACK;

const AssetManifest& manifest() {
    // Loaded on the first call, when kSourceDir is already initialised. The object lives until the
    // program ends, so references to its rows stay valid in the loops below.
    static const AssetManifest loaded = AssetManifest::load(kSourceDir + "/assets/manifest");
    return loaded;
}

std::string packPath(const std::string& name) { return kPack + "/" + name; }

// Looks only for the stamp file: it does not tell whether the pack matches the current manifest.
bool packReady() { return fs::exists(packPath(".stamp")); }

// A macro and not a function, because ASSERT_TRUE returns from the function it stands in: inside a
// helper it would leave only the helper, and the test would run on without a pack.
#define REQUIRE_PACK()                                                                                 \
    ASSERT_TRUE(packReady()) << "no generated pack at " << kPack                                       \
                             << " (run: scripts/generate-assets " << kPack << ")"

// The keys every top dictionary of these property lists must have.
std::set<std::string> dictKeys(const pugi::xml_node& dict) {
    std::set<std::string> keys;
    // Keys and values are siblings in a property list, so stepping by the name "key" passes over
    // the values. Keys of nested dictionaries are children of a value and are not collected.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) keys.insert(key.text().get());
    return keys;
}

// Returns the element right after the matching key: for <key>speed</key><real>5</real> that is the
// <real> node. The first match wins.
pugi::xml_node valueOf(const pugi::xml_node& dict, const std::string& key) {
    for (pugi::xml_node node = dict.child("key"); node; node = node.next_sibling("key")) {
        if (key == node.text().get()) return node.next_sibling();
    }
    // An empty node can be queried further: its text is "" and its as_int() is 0. Lookups can
    // therefore be chained, and a missing key shows up as a failed expectation.
    return {};
}

// Runs a command and returns its exit status together with what it printed.
std::pair<int, std::string> run(const std::string& command) {
    std::string output;
    // popen passes on standard output only; the redirection adds the error text, so that a failure
    // message can show it.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, "cannot start: " + command};
    // A line longer than the buffer arrives in several pieces, which are simply joined.
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // pclose gives a wait status, not the bare exit code: exit code 1 typically reads as 256.
    // Compare it with 0 only.
    return {pclose(pipe), output};
}

std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    // Nothing can be escaped within single quotes, so a quote in the text closes the string, adds
    // an escaped quote and opens it again: it's.ogg becomes 'it'\''s.ogg'. Spaces need no further
    // care.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

TEST(Manifest, ReadsWithoutDuplicateOrMalformedRows) {
    // With no rows the loops over the manifest would have nothing to check and would pass.
    ASSERT_FALSE(manifest().rows().empty());
    for (const std::string& problem : manifest().problems()) ADD_FAILURE() << problem;
}

// Needs no generated pack, so it does not ask for one. The messages already carry file and line.
TEST(Manifest, ListsEveryAssetTheAppNames) {
    auto references = AssetNameScanner::scanTree(kSourceDir + "/Classes");
    for (const std::string& message : AssetNameScanner::missing(references, manifest())) ADD_FAILURE() << message;
}

TEST(AssetPack, HoldsEveryGeneratedFileOfTheManifest) {
    REQUIRE_PACK();
    for (const ManifestRow& row : manifest().rows()) {
        // Fonts are looked up through fonts.json in the last test, not as files of the pack under
        // their row name.
        if (row.kind == "font" || row.kind == "written") continue;
        // The order matters: file_size throws for a missing file, so is_regular_file has to be
        // asked first.
        EXPECT_TRUE(fs::is_regular_file(packPath(row.name)) && fs::file_size(packPath(row.name)) > 0)
            << "manifest:" << row.line << ": " << row.name << " is missing from the pack";
    }
}

TEST(AssetPack, PicturesDecodeAtTheirManifestSize) {
    REQUIRE_PACK();
    for (const ManifestRow& row : manifest().rows()) {
        if (row.kind != "picture" && row.kind != "sheet-texture") continue;
        // The surface is freed at the end of each pass, also on the early continue.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(packPath(row.name).c_str()),
                                                                          SDL_FreeSurface);
        if (!surface) {
            ADD_FAILURE() << "manifest:" << row.line << ": " << row.name << " does not decode: " << IMG_GetError();
            // Goes on to the next row, so one run lists all broken pictures; the size checks below
            // need a surface.
            continue;
        }
        EXPECT_EQ(surface->w, row.width) << "manifest:" << row.line << ": " << row.name;
        EXPECT_EQ(surface->h, row.height) << "manifest:" << row.line << ": " << row.name;
    }
}

TEST(AssetPack, ParticleDescriptionsParseAndNameTheirTexture) {
    REQUIRE_PACK();
    // Compared letter by letter, so the mixed case, as in "sourcePositionVariancey", has to stay
    // as it is.
    const std::set<std::string> required = {
        "maxParticles", "angle", "angleVariance", "duration", "blendFuncSource", "blendFuncDestination",
        "startColorRed", "startColorAlpha", "finishColorBlue", "startParticleSize", "finishParticleSize",
        "sourcePositionx", "sourcePositionVariancey", "emitterType", "gravityx", "gravityy", "speed",
        "particleLifespan", "maxRadius", "minRadius", "rotatePerSecond", "textureFileName"};
    for (const ManifestRow& row : manifest().rows()) {
        if (row.kind != "particle") continue;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(packPath(row.name).c_str())) << row.name;
        pugi::xml_node dict = doc.child("plist").child("dict");
        std::set<std::string> keys = dictKeys(dict);
        for (const std::string& key : required) EXPECT_TRUE(keys.count(key)) << row.name << " lacks " << key;
        std::string texture = valueOf(dict, "textureFileName").text().get();
        EXPECT_TRUE(manifest().knows(texture) && fs::exists(packPath(texture))) << row.name << " names " << texture;
        // A missing or non-numeric value reads as 0 and fails here too.
        EXPECT_GT(valueOf(dict, "maxParticles").text().as_int(), 0) << row.name;
    }
}

TEST(AssetPack, SpriteSheetListsItsFramesInsideItsTexture) {
    REQUIRE_PACK();
    int sheets = 0;
    for (const ManifestRow& row : manifest().rows()) {
        if (row.kind != "sheet") continue;
        ++sheets;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(packPath(row.name).c_str())) << row.name;
        pugi::xml_node dict = doc.child("plist").child("dict");
        pugi::xml_node frames = valueOf(dict, "frames");
        pugi::xml_node metadata = valueOf(dict, "metadata");
        EXPECT_EQ(valueOf(metadata, "format").text().as_int(), 2) << row.name;
        std::string texture = valueOf(metadata, "textureFileName").text().get();
        // The texture is named twice, in the property list and as texture= in the row's look; the
        // two must agree.
        EXPECT_EQ(texture, AssetManifest::lookValue(row.look, "texture")) << row.name;
        std::set<std::string> names = dictKeys(frames);
        EXPECT_EQ(names.size(), 12u) << row.name;
        for (const std::string& name : names) {
            EXPECT_TRUE(manifest().knows(name)) << name;
            std::string rect = valueOf(valueOf(frames, name), "frame").text().get();
            int x = 0, y = 0, w = 0, h = 0;
            // sscanf returns how many numbers it read. "{{0,312},{624,312}}" gives 4, with w 624
            // and h 312; a space before the second inner brace would stop it at 2.
            ASSERT_EQ(std::sscanf(rect.c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4) << name << " " << rect;
            // The size in a sheet row is that of one frame, not of the whole texture.
            EXPECT_EQ(w, row.width) << name;
            EXPECT_EQ(h, row.height) << name;
        }
    }
    // Without this count, a manifest that lost its sheet row would pass with nothing checked.
    EXPECT_EQ(sheets, 1);
}

TEST(AssetPack, SoundsDecode) {
    REQUIRE_PACK();
    for (const ManifestRow& row : manifest().rows()) {
        if (row.kind != "voice" && row.kind != "effect") continue;
        // The options leave the bare duration in seconds, such as 1.25, as the output. Error text
        // comes in the same string, and atof reads text that does not start with a number as 0,
        // which fails the length check.
        auto [status, output] = run("ffprobe -v error -show_entries format=duration -of csv=p=0 " +
                                    shellQuoted(packPath(row.name)));
        EXPECT_EQ(status, 0) << row.name << ": " << output;
        EXPECT_GT(std::atof(output.c_str()), 0.05) << row.name << " is too short: " << output;
    }
}

TEST(AssetPack, FontAliasesCoverEveryFontNameAndExist) {
    REQUIRE_PACK();
    std::ifstream in(packPath("fonts.json"));
    ASSERT_TRUE(in) << "fonts.json is missing";
    nlohmann::json fonts = nlohmann::json::parse(in);
    // Indexing a missing key adds a null value, which is no object, so the test stops here.
    ASSERT_TRUE(fonts["aliases"].is_object());
    for (const ManifestRow& row : manifest().rows()) {
        if (row.kind != "font") continue;
        // Must come before the lookup below: a missing name would give null, and
        // get<std::string>() throws on that.
        ASSERT_TRUE(fonts["aliases"].contains(row.name)) << row.name;
        // The path is used as it stands in fonts.json, without the pack folder in front.
        EXPECT_TRUE(fs::exists(fonts["aliases"][row.name].get<std::string>())) << row.name;
    }
    ASSERT_EQ(fonts["fallback"].size(), 4u);
    for (const auto& path : fonts["fallback"]) EXPECT_TRUE(fs::exists(path.get<std::string>())) << path;
}
