// The real program on a copy of the generated pack with one file broken at a time: each kind of
// asset (picture, sheet picture and description, particle description, a sound of each format the
// pack uses, a font, fonts.json), each missing, empty, cut in half or overwritten with random bytes.
// The run goes from the splash through the title and the hub into a game, with the sound device
// open on SDL's dummy driver so that every sound played is decoded. What it must show: exit 0 (no
// crash, no hang, no dead end: every `expect scene` holds), the warnings the broken file deserves,
// each naming it, and for a picture the placeholder on the screen where the picture belongs.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

enum class Damage { Missing, Empty, CutInHalf, RandomBytes };
enum class Shot { None, Title, Hub, Game };

const char* const kShotFiles[] = {"", "title.png", "hub.png", "game.png"};

// The font the hub's stones are written in, aliased in the copy's fonts.json to a file of the
// copy, so that the font file itself can be broken.
constexpr const char* kAliasedFont = "Arial Black.ttf";
constexpr const char* kFontUnderTest = "font-under-test.ttf";
constexpr const char* kFontSource = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Splash, title (the share icon plays the m4a touch sound), hub, then the rabbit game; a screenshot
// on each of the last three.
std::string routeScript(const fs::path& shots) {
    auto shot = [&](Shot which) { return "screenshot " + (shots / kShotFiles[int(which)]).string() + "\n"; };
    return "wait 0.5\ntap 538 203\nwait 1\nexpect scene mainscreen\n"
           "tap 100 620\nwait 1\n" +
           shot(Shot::Title) +
           "tap 512 250\nwait 0.5\nexpect scene HelloWorld\n"
           "# the hub's first visit scrolls the landscape in for 10 s\n"
           "wait 11\n" +
           shot(Shot::Hub) + "tap 500 330\nwait 2\nexpect scene RabbitGame\n" + shot(Shot::Game);
}

// The placeholder's magenta squares on a screenshot: no picture of the pack has this colour.
long magentaPixels(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return -1;
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!shot) return -1;
    long count = 0;
    for (int y = 0; y < shot->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(shot->pixels) + static_cast<std::size_t>(y) * shot->pitch;
        for (int x = 0; x < shot->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            count += p[0] >= 0xF0 && p[1] <= 0x10 && p[2] >= 0xF0;
        }
    }
    SDL_FreeSurface(shot);
    return count;
}

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) lines.push_back(line);
    return lines;
}

// A private copy of the pack (hard links where the file system allows: a damaged file is always
// written anew, never through the link), with the font alias that lets the font file be broken.
class PackCopy {
public:
    explicit PackCopy(const fs::path& folder) : folder_(folder) {}

    ::testing::AssertionResult make() {
        const fs::path pack(TAMBOREE_ASSET_PACK);
        if (!fs::is_directory(pack))
            return ::testing::AssertionFailure() << "no generated asset pack at " << pack
                                                 << " (the build makes it: cmake --build BUILD --target asset_pack)";
        fs::create_directories(folder_);
        for (const auto& entry : fs::directory_iterator(pack)) {
            std::error_code error;
            fs::create_hard_link(entry.path(), folder_ / entry.path().filename(), error);
            if (error) fs::copy_file(entry.path(), folder_ / entry.path().filename(), error);
            if (error) return ::testing::AssertionFailure() << "cannot copy " << entry.path() << ": " << error.message();
        }
        nlohmann::json fonts = nlohmann::json::parse(fileText(pack / "fonts.json"), nullptr, false);
        if (!fonts.is_object()) return ::testing::AssertionFailure() << "the pack's fonts.json is not JSON";
        fonts["aliases"][kAliasedFont] = kFontUnderTest;
        rewrite("fonts.json", fonts.dump(2));
        rewrite(kFontUnderTest, fileText(kFontSource));
        return ::testing::AssertionSuccess();
    }

    void damage(const std::string& name, Damage damage) {
        const std::string whole = fileText(folder_ / name);
        std::string bytes;
        if (damage == Damage::CutInHalf) bytes = whole.substr(0, whole.size() / 2);
        if (damage == Damage::RandomBytes) {
            std::mt19937 random(20261224);
            for (std::size_t i = 0; i < whole.size(); ++i) bytes.push_back(static_cast<char>(random()));
        }
        if (damage == Damage::Missing) fs::remove(folder_ / name);
        else rewrite(name, bytes);
    }

private:
    void rewrite(const std::string& name, const std::string& bytes) {
        fs::remove(folder_ / name);  // a hard link is replaced, never written through
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    fs::path folder_;
};

struct BrokenAsset {
    const char* kind;
    std::string file;
    Damage damage;
    std::size_t warnings;  // 0 where the decoder plays the part that is left, as players do
    Shot shot = Shot::None;
    long magenta = 0;  // at least this many placeholder pixels on that screenshot
};

const char* damageName(Damage damage);

void PrintTo(const BrokenAsset& row, std::ostream* out) { *out << row.kind << " " << damageName(row.damage); }

const char* damageName(Damage damage) {
    switch (damage) {
        case Damage::Missing: return "Missing";
        case Damage::Empty: return "Empty";
        case Damage::CutInHalf: return "CutInHalf";
        case Damage::RandomBytes: return "RandomBytes";
    }
    return "?";
}

// A placeholder of unknown size is 64 pixels a side; a picture cut in half keeps its header, so its
// placeholder has the picture's own size (play.png: 230 x 230, the title sheet 1872 x 1248).
std::vector<BrokenAsset> rows() {
    struct Kind {
        const char* kind;
        std::string file;
        Shot shot;
        long magentaUnknownSize, magentaKnownSize;
        std::size_t warningsWhenCut;
    };
    const Kind kinds[] = {
        // The route taps the title's play button: lost, its placeholder must still take the tap.
        {"TitlePicture", "play.png", Shot::Title, 1000, 10000, 1},
        // Laid out 1136 x 345 by the hub, which shows its placeholder at that size either way.
        {"HubPicture", "rainbow.png", Shot::Hub, 10000, 10000, 1},
        {"GamePicture", "RabbitBody.png", Shot::Game, 300, 1000, 1},
        {"SheetPicture", "Title_pack.png", Shot::Title, 1000, 10000, 1},
        {"SheetDescription", "Title_pack.plist", Shot::None, 0, 0, 1},
        {"ParticleDescription", "all_puzzles_fullscreen.plist", Shot::None, 0, 0, 1},
        // Music streams: a track cut short plays up to the cut, which no decoder reports.
        {"OggMusic", "Main_Background.ogg", Shot::None, 0, 0, 0},
        {"OggEffect", "Main_Title.ogg", Shot::None, 0, 0, 1},
        {"Mp3Effect", "Main_play button.mp3", Shot::None, 0, 0, 1},
        {"M4aEffect", "touch-sound.m4a", Shot::None, 0, 0, 1},
        {"Font", kFontUnderTest, Shot::None, 0, 0, 1},
        {"FontsJson", "fonts.json", Shot::None, 0, 0, 1},
    };
    std::vector<BrokenAsset> all;
    for (const Kind& k : kinds) {
        for (Damage damage : {Damage::Missing, Damage::Empty, Damage::CutInHalf, Damage::RandomBytes}) {
            const bool cut = damage == Damage::CutInHalf;
            all.push_back({k.kind, k.file, damage, cut ? k.warningsWhenCut : 1, k.shot,
                           cut ? k.magentaKnownSize : k.magentaUnknownSize});
        }
    }
    return all;
}

class BrokenAssets : public ::testing::TestWithParam<BrokenAsset> {
protected:
    void SetUp() override {
        // One flat folder per row (a parameterised test's name holds a '/').
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        work_ = fs::temp_directory_path() / ("tamboree-broken-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(work_);
        fs::create_directories(work_);
        // The sound device is opened on a driver that needs no hardware; the parent's setting is put back.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) savedDriver_ = driver;
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (savedDriver_) ::setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
        else ::unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(work_);
    }

    ProgramRun runRoute() const {
        std::ofstream(work_ / "route.txt") << routeScript(work_);
        return ProgramRun::run({"--headless", "--sound", "--assets", (work_ / "pack").string(), "--data",
                                (work_ / "data").string(), "--seed", "3", "--lang", "en", "--script",
                                (work_ / "route.txt").string()},
                               work_.string());
    }

    fs::path work_;
    std::optional<std::string> savedDriver_;
};

// What the rows are measured against: the whole pack runs the route without a warning, and no
// screenshot shows the placeholder's colour.
TEST_F(BrokenAssets, TheWholePackRunsTheRouteWithoutAWarning) {
    PackCopy pack(work_ / "pack");
    ASSERT_TRUE(pack.make());
    const ProgramRun run = runRoute();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(linesStartingWith(run.err, "tamboree warning:"), std::vector<std::string>{}) << run.err;
    EXPECT_EQ(linesStartingWith(run.err, "tamboree error:"), std::vector<std::string>{}) << run.err;
    for (Shot shot : {Shot::Title, Shot::Hub, Shot::Game})
        EXPECT_EQ(magentaPixels(work_ / kShotFiles[int(shot)]), 0) << kShotFiles[int(shot)];
}

TEST_P(BrokenAssets, OneWarningNamesTheFileAndPlayGoesOn) {
    const BrokenAsset& row = GetParam();
    PackCopy pack(work_ / "pack");
    ASSERT_TRUE(pack.make());
    pack.damage(row.file, row.damage);

    const ProgramRun run = runRoute();
    ASSERT_EQ(run.status, 0) << run.err;
    const auto warnings = linesStartingWith(run.err, "tamboree warning:");
    EXPECT_EQ(warnings.size(), row.warnings) << run.err;
    for (const std::string& line : warnings) EXPECT_NE(line.find(row.file), std::string::npos) << line;
    EXPECT_EQ(linesStartingWith(run.err, "tamboree error:"), std::vector<std::string>{}) << run.err;
    if (row.shot != Shot::None) {
        const long magenta = magentaPixels(work_ / kShotFiles[int(row.shot)]);
        EXPECT_GE(magenta, row.magenta) << "the placeholder on " << kShotFiles[int(row.shot)];
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenAssets, ::testing::ValuesIn(rows()), [](const auto& info) {
    return std::string(info.param.kind) + damageName(info.param.damage);
});

} // namespace
