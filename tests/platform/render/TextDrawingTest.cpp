// Captions: fonts found by name or through the fallback chain, ink inside the box, scripts mixed.
#include "RenderTestSupport.h"
#include "AllocationCounter.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetLocator.h"

#include "platform/render/FontLibrary.h"
#include "platform/render/TextRasterizer.h"
#include "platform/scene/Label.h"

namespace render_test {
namespace {

using platform::FontLibrary;
using platform::Label;
using platform::Rect;

class TextDrawingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        FontLibrary::shared().reset();
    }
    void TearDown() override {
        FontLibrary::shared().reset();
        RenderTest::TearDown();
    }

    // The label's bounding box in world points (its parent is the root at the origin).
    Label* placeLabel(const std::string& text, const std::string& font, float size) {
        root_ = platform::Node::create();
        Label* label = Label::create(text, font, size);
        label->setPosition(240, 160);
        root_->addChild(label);
        return label;
    }

    platform::Node* root_ = nullptr;
};

TEST_F(TextDrawingTest, LabelHasInkInsideItsBoxAndNoneOutside) {
    Label* label = placeLabel("Level Completed", "", 30);
    Rect box = label->boundingBox();
    ASSERT_GT(box.size.width, 100);
    ASSERT_GT(box.size.height, 20);
    draw(root_);
    EXPECT_GT(inkIn(box), 200);
    const int everywhere = inkIn(Rect(0, 0, 480, 320));
    EXPECT_EQ(everywhere, inkIn(box)) << "ink outside the label's box";
}

TEST_F(TextDrawingTest, LabelColourTintsTheInk) {
    Label* label = placeLabel("MISSED IT", "", 40);
    label->setColor({255, 0, 0});
    draw(root_);
    int red = 0;
    int other = 0;
    Rect box = label->boundingBox();
    for (int y = static_cast<int>(box.minY()); y < box.maxY(); ++y) {
        for (int x = static_cast<int>(box.minX()); x < box.maxX(); ++x) {
            Color4B c = at(x + 0.5f, y + 0.5f);
            if (c.r > 100) ++red;
            if (c.g > 20 || c.b > 20) ++other;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(other, 0);
}

TEST_F(TextDrawingTest, LineBreaksStackCentredLines) {
    Size single = platform::TextRasterizer::measure("Your", "", 50);
    Size twoLines = platform::TextRasterizer::measure("Your \n Goal", "", 50);
    EXPECT_NEAR(twoLines.height, 2 * single.height, single.height * 0.25f);
    Label* label = placeLabel("Wide line here\nx", "", 30);
    draw(root_);
    Rect box = label->boundingBox();
    // The short second line is centred: no ink in the lower line's left and right quarters.
    Rect lowerLeft(box.minX(), box.minY(), box.size.width / 4, box.size.height / 2);
    Rect lowerRight(box.maxX() - box.size.width / 4, box.minY(), box.size.width / 4, box.size.height / 2);
    EXPECT_EQ(inkIn(lowerLeft), 0);
    EXPECT_EQ(inkIn(lowerRight), 0);
    EXPECT_GT(inkIn(Rect(box.midX() - 10, box.minY(), 20, box.size.height / 2)), 10);
}

TEST_F(TextDrawingTest, MissingFontFallsBackWithOneWarning) {
    std::vector<std::string> warnings;
    auto previous = platform::Log::setSink([&](platform::LogLevel level, const std::string& message) {
        if (level == platform::LogLevel::Warning) warnings.push_back(message);
    });
    platform::Log::resetOnceKeys();
    const auto& chain = FontLibrary::shared().chainFor("NoSuchFontAnywhere");
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain, FontLibrary::systemFallbackFonts());
    Label* label = placeLabel("Fallback", "NoSuchFontAnywhere", 30);
    Label* second = Label::create("Again", "NoSuchFontAnywhere", 20);
    root_->addChild(second);
    draw(root_);
    platform::Log::setSink(previous);
    EXPECT_GT(inkIn(label->boundingBox()), 100);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("NoSuchFontAnywhere") != std::string::npos; }),
              1);
}

TEST_F(TextDrawingTest, BareNameResolvesThroughThePackAliases) {
    FontLibrary::shared().setConfiguration({{"CHEESEBU_1", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}}, {});
    const auto& chain = FontLibrary::shared().chainFor("CHEESEBU_1");
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    // Case does not matter for aliases ("Arial" and "ARIAL" name the same font).
    EXPECT_EQ(FontLibrary::shared().chainFor("cheesebu_1").front(), chain.front());
}

TEST_F(TextDrawingTest, FontFilesAndThePacksFontsJsonAreFoundThroughTheAssetFolders) {
    const std::string folder = ::testing::TempDir() + "fonts_" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder + "/impact_0.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder + "/fonts.json")
        << R"({"aliases": {"CHEESEBU_1": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
              "fallback": ["/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"]})";
    platform::AssetLocator::shared().setSearchPaths({folder});
    EXPECT_EQ(FontLibrary::shared().chainFor("impact_0.ttf").front(), folder + "/impact_0.ttf");
    EXPECT_EQ(FontLibrary::shared().chainFor("impact_0").front(), folder + "/impact_0.ttf");  // extension added
    const auto& cheese = FontLibrary::shared().chainFor("CHEESEBU_1");
    ASSERT_GE(cheese.size(), 2u);
    EXPECT_EQ(cheese[0], "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_EQ(cheese[1], "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");  // the pack's fallback first

    // A fonts.json that is unreadable or gone is told once, for itself; the names it held are not
    // told one by one after it.
    for (const char* damage : {"{ not json", "", "gone"}) {
        if (std::string(damage) == "gone") std::filesystem::remove(folder + "/fonts.json");
        else std::ofstream(folder + "/fonts.json") << damage;
        FontLibrary::shared().reset();  // reads fonts.json again
        platform::Log::resetOnceKeys();
        std::vector<std::string> warnings;
        auto previous = platform::Log::setSink([&](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Warning) warnings.push_back(line);
        });
        const auto fallback = FontLibrary::shared().chainFor("CHEESEBU_1");
        FontLibrary::shared().chainFor("Arial");
        platform::Log::setSink(previous);
        EXPECT_EQ(fallback, FontLibrary::systemFallbackFonts()) << damage;
        ASSERT_EQ(warnings.size(), 1u) << damage;
        EXPECT_NE(warnings[0].find("fonts.json"), std::string::npos) << warnings[0];
    }
    platform::AssetLocator::shared().reset();
    std::filesystem::remove_all(folder);
}

// Every script the games show is drawn with a font that has its glyphs.
struct ScriptCase {
    const char* name;
    const char* text;
    char32_t sample;
};

class ScriptTest : public TextDrawingTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptTest, CaptionHasInkFromAFontThatHasTheGlyphs) {
    const ScriptCase& c = GetParam();
    bool provided = false;
    for (const auto& path : FontLibrary::shared().chainFor("impact")) {
        if (TTF_Font* font = FontLibrary::shared().open(path, 20)) provided |= TTF_GlyphIsProvided32(font, c.sample) != 0;
    }
    EXPECT_TRUE(provided) << "no fallback font has U+" << std::hex << static_cast<unsigned>(c.sample);
    Label* label = placeLabel(c.text, "impact", 30);
    draw(root_);
    EXPECT_GT(label->contentSize().width, 10);
    EXPECT_GT(inkIn(label->boundingBox()), 50);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest,
                         ::testing::Values(ScriptCase{"Latin", "Niveau: 3", U'N'},
                                           ScriptCase{"Cyrillic", "Уровень: 3", U'У'},
                                           ScriptCase{"Arabic", "مستوى: 3", U'م'},
                                           ScriptCase{"Chinese", "級別: 3", U'級'},
                                           ScriptCase{"Japanese", "レベル \n 完成した", U'レ'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextDrawingTest, ArabicReadsRightToLeftWithTheNumberOnTheLeft) {
    // "مستوى: 12" right to left puts the digits at the left end of the caption.
    SDL_Surface* digitsAlone = platform::TextRasterizer::render("12", "", 30, 1);
    SDL_Surface* caption = platform::TextRasterizer::render("مستوى: 12", "", 30, 1);
    ASSERT_NE(digitsAlone, nullptr);
    ASSERT_NE(caption, nullptr);
    // Compare the columns of ink at the left of the caption with the digits drawn alone.
    auto inkColumns = [](SDL_Surface* s, int columns) {
        std::vector<int> ink(columns, 0);
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < columns && x < s->w; ++x) ink[x] += row[x * 4 + 3] > 128;
        }
        return ink;
    };
    const int width = digitsAlone->w;
    EXPECT_EQ(inkColumns(caption, width), inkColumns(digitsAlone, width));
    SDL_FreeSurface(digitsAlone);
    SDL_FreeSurface(caption);
}

TEST_F(TextDrawingTest, TextIsRenderedAtTheFramesPixelDensity) {
    renderer_ = platform::OffscreenRenderer::create(960, 640);
    renderer_->setView(2, {0, 0});
    Label* label = placeLabel("Sharp", "", 20);
    draw(root_);
    // A caption drawn at twice the density has crisp edges: few half-covered pixels per ink pixel.
    Rect box = label->boundingBox();
    int full = 0;
    for (int y = static_cast<int>(box.minY() * 2); y < box.maxY() * 2; ++y) {
        for (int x = static_cast<int>(box.minX() * 2); x < box.maxX() * 2; ++x) {
            full += renderer_->pixel(x, 640 - 1 - y).r > 200;
        }
    }
    EXPECT_GT(full, 300);
}

TEST_F(TextDrawingTest, AChangedCaptionIsRenderedAgainAnUnchangedOneIsNot) {
    Label* label = placeLabel("00", "", 30);
    draw(root_);
    const int uploadsFirst = renderer_->lastFrameStats().uploads;
    draw(root_);
    EXPECT_EQ(renderer_->lastFrameStats().uploads, 0);
    label->setString("42");
    draw(root_);
    EXPECT_EQ(uploadsFirst, 1);
    EXPECT_EQ(renderer_->lastFrameStats().uploads, 1);
}

// Captions with no ink have no picture; drawing them again must not try to make one every frame.
TEST_F(TextDrawingTest, AnUnchangedCaptionCostsNoAllocationAFrameInkOrNot) {
    for (const char* caption : {"\n", "\u200B", " ", "59"}) {
        Label* label = placeLabel(caption, "", 30);
        draw(root_);
        const long before = allocationsSoFar();
        for (int frame = 0; frame < 30; ++frame) draw(root_);
        EXPECT_EQ(allocationsSoFar() - before, 0) << "caption \"" << caption << "\"";
        (void)label;
    }
}

// A countdown changes its caption once a second: the change is measured once, drawn once, and the
// font chain is not looked up again.
TEST_F(TextDrawingTest, AChangedCaptionIsMeasuredOnceAndTheFontChainIsKept) {
    Label* label = placeLabel("60", "", 30);
    draw(root_);
    long measurements = 0;
    const auto real = Label::setMeasurer({});
    Label::setMeasurer([&](const Label& l) {
        ++measurements;
        return real(l);
    });
    const long before = allocationsSoFar();
    label->setString("59");
    const long measuring = allocationsSoFar() - before;
    draw(root_);
    const long drawing = allocationsSoFar() - before - measuring;
    label->setString("58");
    draw(root_);
    Label::setMeasurer(real);
    EXPECT_EQ(measurements, 2);
    EXPECT_EQ(label->textSize(), label->contentSize());
    // What drawing costs beyond making the picture is less than a measurement: it measures nothing.
    long rendering = allocationsSoFar();
    SDL_FreeSurface(platform::TextRasterizer::render("57", "", 30, 1));
    rendering = allocationsSoFar() - rendering;
    EXPECT_LT(drawing - rendering, measuring) << "measuring " << measuring << ", drawing " << drawing
                                              << ", of which the picture " << rendering;
    // With the chain kept, measuring is the layout alone: a few allocations, whatever the fonts.
    EXPECT_LE(measuring, 6);
}

} // namespace
} // namespace render_test

