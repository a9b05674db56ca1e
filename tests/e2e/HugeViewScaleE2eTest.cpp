// A host announcing an absurd view scale (a banner of a hundred thousand pixels, or the largest
// 32-bit number through the host call) makes the scene millions of pixels tall: the real program,
// headless on the generated pack, must draw such frames, and a sane scale announced afterwards must
// bring back exactly the picture a sane scale alone gives.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// The splash's play picture, in reference units.
constexpr const char* kToTitle = "wait 1\ntap 538 203\nwait 2\nexpect scene mainscreen\n";

struct HugeScale {
    const char* name;
    std::vector<std::string> args;
    const char* lead;  // the script before the huge frame is shot
    const char* huge;  // what makes the scale huge ("" when the arguments do)
    // The share of the huge frame left at the clear colour, at most. At twenty million times the
    // scene's corners are floats millions of pixels away whose rounding moves the pictures' edges by
    // hundreds of pixels: the bottom of the frame then shows nothing, and that is not the renderer's.
    double uncovered;
};

class HugeViewScale : public ::testing::TestWithParam<HugeScale> {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(TAMBOREE_ASSET_PACK))
            << "no asset pack at " << TAMBOREE_ASSET_PACK << ": run scripts/generate-assets first";
        work_ = fs::temp_directory_path() /
                ("tamboree-huge-scale-e2e-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    std::string path(const std::string& name) const { return (work_ / name).string(); }

    // Runs the program on a script; `huge` is the line that makes the view scale huge (a line that
    // does nothing new in the reference run), after which a frame is shot, then the scale 89 is
    // announced and the settled frame shot and the tree dumped.
    ProgramRun run(const std::string& prefix, std::vector<std::string> args, const std::string& huge) const {
        const HugeScale& c = GetParam();
        std::ofstream(path(prefix + ".txt")) << c.lead << huge << "wait 1\n"
                                             << "screenshot " << path(prefix + "-huge.png") << "\n"
                                             << "host ScaleMyView 89\nwait 1\n"
                                             << "screenshot " << path(prefix + "-restored.png") << "\n"
                                             << "dump " << path(prefix + "-restored.json") << "\n";
        std::vector<std::string> all = {
            "--headless", "--assets", TAMBOREE_ASSET_PACK,  "--data", path(prefix + "-data"), "--seed",
            "3",          "--script", path(prefix + ".txt")};
        all.insert(all.end(), args.begin(), args.end());
        return ProgramRun::run(all, work_.string());
    }

    fs::path work_;
};

struct Picture {
    SDL_Surface* surface;
    explicit Picture(const std::string& file) : surface(IMG_Load(file.c_str())) {
        if (surface) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface);
            surface = rgba;
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    const std::uint8_t* at(int x, int y) const {
        return static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    }
};

// Pixels left at the frame's clear colour: holes in a frame the scaled scene covers.
int blackPixels(const Picture& picture) {
    int count = 0;
    for (int y = 0; y < picture.surface->h; ++y)
        for (int x = 0; x < picture.surface->w; ++x) {
            const std::uint8_t* p = picture.at(x, y);
            if (p[0] < 4 && p[1] < 4 && p[2] < 4) ++count;
        }
    return count;
}

int differingPixels(const Picture& a, const Picture& b) {
    int count = 0;
    for (int y = 0; y < a.surface->h; ++y)
        for (int x = 0; x < a.surface->w; ++x) {
            const std::uint8_t *p = a.at(x, y), *q = b.at(x, y);
            if (std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24)
                ++count;
        }
    return count;
}

TEST_P(HugeViewScale, FramesAreDrawnAndASaneScaleRestoresThePicture) {
    const HugeScale& c = GetParam();
    const ProgramRun huge = run("huge", c.args, c.huge);
    ASSERT_EQ(huge.status, 0) << huge.err;
    const ProgramRun sane = run("sane", {}, "host ScaleMyView 89\n");
    ASSERT_EQ(sane.status, 0) << sane.err;

    const Picture shot(path("huge-huge.png"));
    ASSERT_NE(shot.surface, nullptr);
    EXPECT_EQ(shot.surface->w, 960);
    EXPECT_EQ(shot.surface->h, 640);
    EXPECT_LE(blackPixels(shot), c.uncovered * 960 * 640) << "holes in the frame the scaled scene covers";

    std::ifstream dump(path("huge-restored.json"));
    const auto tree = nlohmann::json::parse(dump);
    EXPECT_EQ(tree["scene"]["scale"][0].get<float>(), 1.0f);
    EXPECT_NEAR(tree["scene"]["scale"][1].get<float>(), 0.91f, 1e-6);

    const Picture restored(path("huge-restored.png")), reference(path("sane-restored.png"));
    ASSERT_NE(restored.surface, nullptr);
    ASSERT_NE(reference.surface, nullptr);
    EXPECT_LT(differingPixels(restored, reference), 960 * 640 / 100);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HugeViewScale,
    ::testing::Values(HugeScale{"bannerOfAHundredThousand", {"--banner", "100000"}, "", "", 0},
                      HugeScale{"bannerOfFiftyThousand", {"--banner", "50000"}, "", "", 0},
                      HugeScale{
                          "largestNumberOnTheTitle", {}, kToTitle, "host ScaleMyView 2147483647\n", 0.4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
