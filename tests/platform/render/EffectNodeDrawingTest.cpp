// Progress timers, particle systems and render textures.
#include "RenderTestSupport.h"

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetLocator.h"
#include "platform/base/Random.h"
#include "platform/render/ParticleDescription.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"

namespace render_test {
namespace {

using platform::ProgressTimer;
using platform::Rect;
using platform::Sprite;
using platform::Vec2;

// A 100 x 100 white timer with its bottom-left corner at (100, 100).
ProgressTimer* whiteTimer(platform::Node* root, ProgressTimer::Type type) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(solidTexture(100, 100, kWhite)));
    timer->setType(type);
    // With the anchor at the corner, the position is the corner too, and the tests can count
    // pixels from 100 to 200 on both axes.
    timer->setAnchorPoint({0, 0});
    timer->setPosition(100, 100);
    root->addChild(timer);
    return timer;
}

TEST_F(RenderTest, HalfFullBarFillsHalfItsBoxFromTheMidpoint) {
    platform::Node* root = platform::Node::create();
    ProgressTimer* bar = whiteTimer(root, ProgressTimer::Type::Bar);
    // Midpoint x 0 is the left edge the bar grows from, and the change rate {1, 0} lets only the
    // width follow the percentage. So 50 percent covers 50 of 100 columns at full height, 5000
    // pixels.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    draw(root);
    EXPECT_EQ(inkIn(Rect(100, 100, 50, 100)), 50 * 100);
    EXPECT_EQ(inkIn(Rect(150, 100, 50, 100)), 0);

    // The same bar is set anew. With a horizontal rate of 0 the midpoint's x no longer matters;
    // its y of 0 is the bottom edge. 25 percent gives 25 full rows, 2500 pixels.
    bar->setMidpoint({1, 0});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(25);  // grows from the bottom, the full width
    draw(root);
    EXPECT_EQ(inkIn(Rect(100, 100, 100, 25)), 100 * 25);
    EXPECT_EQ(inkIn(Rect(100, 125, 100, 75)), 0);
}

// One sector to check. The name becomes part of the test's name, so GoogleTest needs it unique and
// made of letters, digits or underscores.
struct SectorCase {
    const char* name;
    float percentage;
    bool reverse;
    std::vector<Vec2> inked;   // quadrant centres that must be covered
    std::vector<Vec2> blank;   // and that must not
};

class RadialTimerTest : public RenderTest, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(RadialTimerTest, CoversTheRightSector) {
    const SectorCase& c = GetParam();
    platform::Node* root = platform::Node::create();
    ProgressTimer* radial = whiteTimer(root, ProgressTimer::Type::Radial);
    radial->setReverseDirection(c.reverse);
    radial->setPercentage(c.percentage);
    draw(root);
    for (Vec2 p : c.inked) EXPECT_TRUE(near(at(p.x, p.y), kWhite)) << p.x << "," << p.y;
    for (Vec2 p : c.blank) EXPECT_TRUE(near(at(p.x, p.y), kBlack)) << p.x << "," << p.y;
}

// Quadrant centres of the timer at (100..200, 100..200): top-right, bottom-right, bottom-left, top-left.
const Vec2 kTopRight{175, 175}, kBottomRight{175, 125}, kBottomLeft{125, 125}, kTopLeft{125, 175};

// The sector starts at twelve o'clock and grows clockwise, or the other way when reversed: 25
// percent is the top-right quadrant, reversed the top-left one. All percentages are multiples of
// 25, so sector edges run between the quadrant centres and never through a sampled point.
INSTANTIATE_TEST_SUITE_P(
    Sectors, RadialTimerTest,
    ::testing::Values(SectorCase{"quarterClockwise", 25, false, {kTopRight}, {kBottomRight, kBottomLeft, kTopLeft}},
                      SectorCase{"halfClockwise", 50, false, {kTopRight, kBottomRight}, {kBottomLeft, kTopLeft}},
                      SectorCase{"quarterReversed", 25, true, {kTopLeft}, {kTopRight, kBottomRight, kBottomLeft}},
                      SectorCase{"threeQuarters", 75, false, {kTopRight, kBottomRight, kBottomLeft}, {kTopLeft}},
                      SectorCase{"full", 100, false, {kTopRight, kBottomRight, kBottomLeft, kTopLeft}, {}},
                      SectorCase{"empty", 0, false, {}, {kTopRight, kBottomRight, kBottomLeft, kTopLeft}}),
    [](const auto& info) { return std::string(info.param.name); });

// Particle descriptions written into a temporary asset folder.
class ParticleTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder_ = ::testing::TempDir() + "particles_" + std::to_string(::getpid());
        std::filesystem::create_directories(folder_);
        platform::AssetLocator::shared().setSearchPaths({folder_});
        // Warnings that are given once per key would otherwise stay silent when an earlier test
        // had already caused them, and the tests that count warnings would fail.
        platform::Log::resetOnceKeys();
    }
    // Undoes SetUp in reverse: the locator lets go of the folder before it is deleted, and the
    // base fixture is taken down last.
    void TearDown() override {
        platform::AssetLocator::shared().reset();
        std::filesystem::remove_all(folder_);
        RenderTest::TearDown();
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before a test loads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ + "/" + name) << text; }

    static std::string description(const std::string& entries) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
    }
    // Whole numbers are written as reals too; to_string gives six decimals, so 50 becomes
    // "50.000000".
    static std::string entry(const std::string& key, double value) {
        return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    }
    // Red particles of constant size that leave the emitter at speed 20. A duration of -1 keeps
    // emitting until the system is stopped. No test writes the named picture, so drawing must work
    // without it.
    static std::string sparks(double maxParticles, double life, double duration) {
        return description(entry("maxParticles", maxParticles) + entry("particleLifespan", life) +
                           entry("duration", duration) + entry("startParticleSize", 8) + entry("finishParticleSize", 8) +
                           entry("speed", 20) + entry("startColorRed", 1) + entry("startColorAlpha", 1) +
                           entry("finishColorRed", 1) + entry("finishColorAlpha", 1) +
                           entry("blendFuncDestination", 1) + "<key>textureFileName</key><string>none.png</string>");
    }

    std::string folder_;
};

TEST_F(ParticleTest, StoppedSystemEmptiesAfterItsParticlesLife) {
    write("sparks.plist", sparks(50, 0.5, -1));
    auto* system = platform::ParticleSystem::create("sparks.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->emissionRate(), 100);  // maxParticles / life
    // 30 steps of 1/60 s are half a second. At 100 particles a second that is about 50 births, far
    // above the 10 asked for.
    for (int i = 0; i < 30; ++i) system->update(1.0f / 60);
    EXPECT_GT(system->particleCount(), 10u);
    system->stopSystem();
    system->update(1.0f / 60);
    const unsigned afterStop = system->particleCount();
    EXPECT_GT(afterStop, 0u);  // live ones finish their lives
    // 40 steps are about 0.67 s, longer than the 0.5 s life, so even a particle born just before
    // the stop is gone.
    for (int i = 0; i < 40; ++i) system->update(1.0f / 60);
    EXPECT_EQ(system->particleCount(), 0u);
    // A stopped system emits again after a reset: 10 steps at 100 a second give about 16
    // particles.
    system->resetSystem();
    for (int i = 0; i < 10; ++i) system->update(1.0f / 60);
    EXPECT_GT(system->particleCount(), 0u);
}

// The same seed gives the same particles, however many systems the process made before it.
TEST_F(ParticleTest, SameSeedSameParticles) {
    // The variances of speed and angle make the picture depend on random numbers; without them the
    // comparison below would prove nothing.
    write("spread.plist", description(entry("maxParticles", 40) + entry("particleLifespan", 1) + entry("duration", -1) +
                                      entry("startParticleSize", 6) + entry("finishParticleSize", 6) +
                                      entry("speed", 60) + entry("speedVariance", 40) + entry("angleVariance", 180) +
                                      entry("startColorRed", 1) + entry("startColorAlpha", 1) + entry("finishColorRed", 1) +
                                      entry("finishColorAlpha", 1) + "<key>textureFileName</key><string>none.png</string>"));
    // Builds a new system, runs it for half a second and samples every third pixel of a 120 x 120
    // area around the emitter, 40 x 40 colours in all.
    auto picture = [&] {
        auto* system = platform::ParticleSystem::create("spread.plist");
        system->setPosition(240, 160);
        for (int i = 0; i < 30; ++i) system->update(1.0f / 60);
        draw(system);
        std::vector<Color4B> pixels;
        for (int y = 100; y < 220; y += 3)
            for (int x = 180; x < 300; x += 3) pixels.push_back(at(x, y));
        return pixels;
    };
    platform::Random::seed(5);
    const auto first = picture();
    (void)picture();  // another system in between
    // Seeding again must be enough to repeat the first picture. If a system also drew on a count
    // of those made before it, the extra one above would change the result.
    platform::Random::seed(5);
    const auto again = picture();
    EXPECT_TRUE(first == again);
    // Two blank pictures would be equal as well, so something must have been drawn.
    EXPECT_GT(inkIn({180, 100, 120, 120}), 0);
}

TEST_F(ParticleTest, ParticlesDrawWhereTheEmitterIs) {
    write("sparks.plist", sparks(50, 2, -1));
    auto* system = platform::ParticleSystem::create("sparks.plist");
    system->setPosition(240, 160);
    platform::Node* root = platform::Node::create();
    root->addChild(system);
    // 20 steps are a third of a second. At speed 20 a particle gets under 7 points away, and with
    // half its size of 8 added it stays well within the 40 x 40 box around the emitter.
    for (int i = 0; i < 20; ++i) system->update(1.0f / 60);
    draw(root);
    EXPECT_GT(inkIn(Rect(220, 140, 40, 40)), 20);
    EXPECT_EQ(inkIn(Rect(0, 0, 100, 100)), 0);
}

// Gravity pulls still-born particles straight down; in radius mode they circle the emitter at their
// radius; colours set from code replace the description's.
TEST_F(ParticleTest, GravityAndRadiusModesMoveTheParticlesAndCodeSetsTheirColour) {
    // No speed and no duration are given, and green and blue are left out of both colours. The
    // tests below rely on those defaults.
    const std::string common = entry("maxParticles", 40) + entry("particleLifespan", 2) +
                               entry("startParticleSize", 6) + entry("finishParticleSize", 6) +
                               entry("startColorRed", 1) + entry("startColorAlpha", 1) + entry("finishColorRed", 1) +
                               entry("finishColorAlpha", 1);
    write("falling.plist", description(common + entry("gravityy", -200)));
    // Equal radii of 60 keep the particles at one distance while they turn, and an angle variance
    // of 180 spreads them all the way round.
    write("circling.plist", description(common + entry("emitterType", 1) + entry("maxRadius", 60) +
                                        entry("minRadius", 60) + entry("rotatePerSecond", 180) +
                                        entry("angleVariance", 180)));
    // Loads a description, steps it for the given time and draws it under a new root. The root
    // stays the system's parent, so the caller can draw it again.
    auto run = [&](const char* file, float seconds) {
        auto* system = platform::ParticleSystem::create(file);
        system->setPosition(240, 160);
        platform::Node* root = platform::Node::create();
        root->addChild(system);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) system->update(1.0f / 60);
        draw(root);
        return system;
    };

    // The brightest pixel of the column the particles fall down.
    auto brightest = [&] {
        // Starts from black, so an empty column gives zero in every channel and fails the
        // brightness checks.
        Color4B best{0, 0, 0, 0};
        for (float y = 100; y < 165; ++y)
            if (at(240, y).r + at(240, y).g + at(240, y).b > best.r + best.g + best.b) best = at(240, y);
        return best;
    };
    auto* falling = run("falling.plist", 0.5f);
    // From rest, half of 200 times 0.5 squared is 25 points, so the oldest particles have gone
    // from y 160 to about 135.
    EXPECT_GT(inkIn(Rect(234, 100, 12, 50)), 20);  // fallen up to 25 points below the emitter
    // Particles are 6 points wide, so those still at the emitter reach y 163 and x 237 to 243. Ink
    // above 165 or outside the middle strip would mean they moved up or sideways.
    EXPECT_EQ(inkIn(Rect(0, 165, 480, 155)), 0);
    EXPECT_EQ(inkIn(Rect(0, 0, 230, 320)) + inkIn(Rect(250, 0, 230, 320)), 0);
    Color4B fallen = brightest();  // white: the colours the description leaves out are 1
    EXPECT_GT(fallen.r, 150) << describe(fallen);
    EXPECT_GT(fallen.b, 150) << describe(fallen);
    // Both ends have to be set: with only the start changed, a particle would still shift towards
    // the white end colour as it ages.
    falling->setStartColor({0, 0, 1, 1});
    falling->setEndColor({0, 0, 1, 1});
    // The reset has to drop the white particles. They live 2 s and are at most half a second old,
    // so they would otherwise still be in the picture drawn after the next half second.
    falling->resetSystem();
    for (int i = 0; i < 30; ++i) falling->update(1.0f / 60);
    draw(falling->parent());
    Color4B recoloured = brightest();
    EXPECT_LT(recoloured.r, 40) << describe(recoloured);
    EXPECT_GT(recoloured.b, 150) << describe(recoloured);

    run("circling.plist", 1.0f);
    EXPECT_EQ(inkIn(Rect(200, 120, 80, 80)), 0);  // nothing near the centre
    // The box reaches 70 points from the emitter on each side, enough for the radius of 60 plus
    // half a particle, 3. Equal counts for the box and the whole 480 x 320 picture mean nothing
    // lies outside it.
    const int ring = inkIn(Rect(170, 90, 140, 140));
    EXPECT_GT(ring, 100);
    EXPECT_EQ(inkIn(Rect(0, 0, 480, 320)), ring);  // nothing beyond the radius
}

TEST_F(ParticleTest, FiniteDurationStopsEmission) {
    write("burst.plist", sparks(100, 0.2, 0.1));
    auto* system = platform::ParticleSystem::create("burst.plist");
    // One second of steps, well past the 0.1 s of emission plus the 0.2 s that the last particle
    // lives.
    for (int i = 0; i < 60; ++i) system->update(1.0f / 60);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleTest, MissingOrMalformedDescriptionGivesAnEmptySystemAndOneWarning) {
    // The first is cut off in the middle of its XML; the second is a proper property list without
    // any particle entries. "missing.plist" is deliberately not written.
    write("broken.plist", "<plist><dict><key>maxParticles</key>");
    write("notEmitter.plist", description("<key>frames</key><dict/>"));
    for (const char* file : {"missing.plist", "broken.plist", "notEmitter.plist"}) {
        int warnings = 0;
        // Counts warnings only, while the file loads and through 30 steps, so a warning repeated
        // on each update would also be noticed.
        auto previous = platform::Log::setSink([&](platform::LogLevel level, const std::string&) {
            warnings += level == platform::LogLevel::Warning;
        });
        auto* system = platform::ParticleSystem::create(file);
        for (int i = 0; i < 30; ++i) system->update(1.0f / 60);
        // The sink refers to a local of this loop, so it must be replaced before the ASSERT below,
        // which may leave the function.
        platform::Log::setSink(previous);
        ASSERT_NE(system, nullptr) << file;
        EXPECT_EQ(system->particleCount(), 0u) << file;
        EXPECT_EQ(warnings, 1) << file;
    }
}

TEST_F(ParticleTest, ABillionParticlesAreCut) {
    write("huge.plist", sparks(1e9, 1, -1));
    auto* system = platform::ParticleSystem::create("huge.plist");
    EXPECT_EQ(system->totalParticles(), platform::ParticleDescription::kMaxParticles);
    // Whole-second steps equal to the particles' life ask for a full set of births at once, the
    // case most likely to push the count past the limit.
    for (int i = 0; i < 5; ++i) system->update(1.0f);
    EXPECT_LE(system->particleCount(), platform::ParticleDescription::kMaxParticles);
}

TEST_F(ParticleTest, EmbeddedGzipPictureIsUsed) {
    // A 4 x 4 red PNG, gzip'ed and base64'ed as description tools write it.
    const std::string redPixel =
        "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0iwgzMEGJFd+nFcHpIQ8XRxDKuYk/zh/4IO8pPEEPQYGGwf5hw8ay7cAZRk8Xf1c1jklNAEA9KqztksAAAA=";
    // The named picture does not exist in the folder, so the embedded data has to supply it. All
    // colour entries are 1 and leave the picture's own colours unchanged.
    write("embedded.plist",
          description(entry("maxParticles", 10) + entry("particleLifespan", 1) + entry("startParticleSize", 10) +
                      entry("finishParticleSize", 10) + entry("startColorRed", 1) + entry("startColorGreen", 1) +
                      entry("startColorBlue", 1) + entry("startColorAlpha", 1) + entry("finishColorRed", 1) +
                      entry("finishColorGreen", 1) + entry("finishColorBlue", 1) + entry("finishColorAlpha", 1) +
                      "<key>textureFileName</key><string>gone.png</string><key>textureImageData</key><string>" +
                      redPixel + "</string>"));
    auto* system = platform::ParticleSystem::create("embedded.plist");
    system->setPosition(240, 160);
    platform::Node* root = platform::Node::create();
    root->addChild(system);
    for (int i = 0; i < 20; ++i) system->update(1.0f / 60);
    draw(root);
    Color4B centre = at(240, 160);
    EXPECT_GT(centre.r, 200);
    // Low green proves that the red picture was used: a plain white one would be as bright in
    // green as in red.
    EXPECT_LT(centre.g, 40);
}

class RenderTextureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        folder_ = ::testing::TempDir() + "snapshots_" + std::to_string(::getpid());
        std::filesystem::create_directories(folder_);
        // Saved pictures go to the writable path, not to the search paths, so this is the setting
        // that keeps them in the temporary folder.
        platform::AssetLocator::shared().setWritablePath(folder_);
    }
    void TearDown() override {
        platform::AssetLocator::shared().reset();
        std::filesystem::remove_all(folder_);
        RenderTest::TearDown();
    }
    std::string folder_;
};

TEST_F(RenderTextureTest, DrawnNodeIsSavedWithAlphaAndDecodesBack) {
    auto* target = platform::RenderTexture::create(64, 32);
    ASSERT_NE(target, nullptr);
    Sprite* sprite = Sprite::createWithTexture(solidTexture(16, 16, kRed));
    // The sprite is placed by its centre, so (8, 8) puts its 16 x 16 points exactly into the
    // corner.
    sprite->setPosition(8, 8);  // the bottom-left 16 x 16 of the picture
    // Cleared to transparent, so pixels the sprite does not touch must still have alpha 0 in the
    // saved file.
    target->beginWithClear(0, 0, 0, 0);
    target->visitInto(sprite);
    target->end();
    ASSERT_TRUE(target->saveToFile("Image_Save.png"));
    SDL_Surface* loaded = IMG_Load((folder_ + "/Image_Save.png").c_str());
    ASSERT_NE(loaded, nullptr);
    // The decoder may pick another pixel layout. RGBA32 fixes the bytes as red, green, blue, alpha
    // on either byte order, which the reader below depends on. The result is a separate surface,
    // so both are freed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->w, 64);
    ASSERT_EQ(rgba->h, 32);
    auto pixel = [&](int x, int y) {
        // Rows may be padded, so the step from one to the next is the pitch in bytes, not width
        // times 4.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    // Row 28 from the top of 32 is row 3 from the bottom, inside the sprite; a picture saved
    // upside down would have nothing there.
    EXPECT_TRUE(near(pixel(4, 28), kRed)) << describe(pixel(4, 28));  // rows from the top
    EXPECT_EQ(pixel(40, 8).a, 0);                                        // untouched: transparent
    SDL_FreeSurface(rgba);
}

TEST_F(RenderTextureTest, FailedSaveIsReportedAndLogged) {
    auto* target = platform::RenderTexture::create(8, 8);
    int errors = 0;
    auto previous = platform::Log::setSink([&](platform::LogLevel level, const std::string&) {
        errors += level == platform::LogLevel::Error;
    });
    // Nothing has been drawn into the target yet, so there is no picture to save.
    EXPECT_FALSE(target->saveToFile("nothing-drawn.png"));
    // Gives the target a picture, so that the saves below fail for their path and not for want of
    // content.
    target->beginWithClear(1, 1, 1, 1);
    target->end();
    platform::AssetLocator::shared().setWritablePath(folder_ + "/no/such/folder");
    EXPECT_FALSE(target->saveToFile("Image_Save.png"));
    EXPECT_FALSE(target->saveToFile("../escape.png"));
    platform::Log::setSink(previous);
    // One error for each of the three failed saves, besides the false that they return.
    EXPECT_EQ(errors, 3);
}

TEST_F(RenderTextureTest, AbsurdSizeIsClampedWithAWarning) {
    int warnings = 0;
    auto previous = platform::Log::setSink([&](platform::LogLevel level, const std::string&) {
        warnings += level == platform::LogLevel::Warning;
    });
    // Unclamped this would be ten thousand million pixels. Both sides are cut to kMaxSide, yet
    // only one warning is given for the pair.
    auto* target = platform::RenderTexture::create(100000, 100000);
    platform::Log::setSink(previous);
    ASSERT_NE(target, nullptr);
    EXPECT_LE(target->pixelWidth(), platform::Texture::kMaxSide);
    EXPECT_LE(target->pixelHeight(), platform::Texture::kMaxSide);
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace render_test
