/*
 * Checks how the shared sprite frame cache turns plist sheets into frames. Small string builders
 * assemble a sheet, the fixture's temporary folder receives it beside a 64 by 32 picture,
 * addSpriteFramesWithFile loads it, and lookups by name show the frames that came out. The asset
 * locator, frame cache and texture cache are shared by the whole process, so the fixture clears or
 * restores them around the test body. Where warnings are counted, a LogCapture is made just before
 * the calls under test, because it counts from its own construction.
 */
#include "platform/assets/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include "PictureFiles.h"
#include "TestFolder.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/AutoreleasePool.h"

namespace platform {
namespace {

using testsupport::LogCapture;
using testsupport::TestFolder;
using testsupport::writeSolidPicture;

// The pieces are spliced in unescaped, so callers pass finished XML. An empty metadata string
// leaves a document that holds nothing but the frames dictionary.
std::string plistDocument(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" + frames + "</dict>" + metadata + "</dict></plist>";
}

// The texture name goes into the XML as it is; one holding an ampersand or a less-than sign would
// make the whole sheet malformed.
std::string metadata(const std::string& texture, int format) {
    return "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>" + texture + "</string></dict>";
}

// The same three frames in each layout of the family: a plain one, a rotated one and a trimmed one.
struct SheetLayout {
    // Becomes the ending of the generated test's name, so it has to be unique within the table and
    // made of letters, digits or underscores.
    const char* label;
    // Written into the sheet's metadata, and also read by the test body, which expects no rotation
    // when it is 0.
    int format;
    // Each string is a complete dict for one frame, ready to follow its key.
    std::string plain, rotated, trimmed;
};

// Builds a frame whose values are strings, the rect being written as {{x,y},{width,height}}. A
// null rotatedKey leaves the flag out altogether, and the rotated argument then has no effect.
std::string stringFrame(const char* rectKey, const char* offsetKey, const char* rotatedKey, const char* sizeKey,
                        const std::string& rect, const std::string& offset, bool rotated, const std::string& size) {
    std::string text = std::string("<dict><key>") + rectKey + "</key><string>" + rect + "</string><key>" + offsetKey +
                       "</key><string>" + offset + "</string>";
    if (rotatedKey) text += std::string("<key>") + rotatedKey + "</key>" + (rotated ? "<true/>" : "<false/>");
    return text + "<key>" + sizeKey + "</key><string>" + size + "</string></dict>";
}

std::string format2(const std::string& rect, const std::string& offset, bool rotated, const std::string& size) {
    return stringFrame("frame", "offset", "rotated", "sourceSize", rect, offset, rotated, size);
}

std::string format3(const std::string& rect, const std::string& offset, bool rotated, const std::string& size) {
    return stringFrame("textureRect", "spriteOffset", "textureRotated", "spriteSourceSize", rect, offset, rotated,
                       size);
}

// Here the numbers stand in separate real elements instead of strings, and there is no place for a
// rotation flag.
std::string format0(int x, int y, int w, int h, int offsetX, int offsetY, int originalW, int originalH) {
    auto real = [](const char* key, int value) {
        return std::string("<key>") + key + "</key><real>" + std::to_string(value) + "</real>";
    };
    // The original height is written negated: 14 goes in as -14, while the test still expects a
    // height of 14, so the loader has to drop the sign.
    return "<dict>" + real("x", x) + real("y", y) + real("width", w) + real("height", h) + real("offsetX", offsetX) +
           real("offsetY", offsetY) + real("originalWidth", originalW) + real("originalHeight", -originalH) +
           "</dict>";
}

// The names must match the lookups in the layout test. Title4.png has no entry, and the last
// lookup there relies on that.
std::string frameEntries(const SheetLayout& layout) {
    return "<key>Title1.png</key>" + layout.plain + "<key>Title2.png</key>" + layout.rotated +
           "<key>Title3.png</key>" + layout.trimmed;
}

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    // The locator is saved before its search path changes, or TearDown would put back the test's
    // own path. If the picture can't be written, the fatal failure skips the test body, but
    // TearDown still runs.
    void SetUp() override {
        saved_ = AssetLocator::shared();
        AssetLocator::shared().setSearchPaths({folder_.path()});
        frames().removeSpriteFrames();
        TextureCache::shared().removeAllTextures();
        // The clamping tests take their numbers from this size: 64 is the right edge and 32 the
        // bottom edge.
        ASSERT_TRUE(writeSolidPicture(folder_.file("Title_pack.png"), 64, 32, 0x336699FF));
    }
    void TearDown() override {
        frames().removeSpriteFrames();
        TextureCache::shared().removeAllTextures();
        // Drained once both caches are empty, so that objects waiting in the pool are released
        // here and not in the middle of a later test.
        AutoreleasePool::shared().drain();
        AssetLocator::shared() = saved_;
    }
    SpriteFrameCache& frames() { return SpriteFrameCache::shared(); }

    TestFolder folder_;
    // The locator's state from before the test, put back at the end of TearDown.
    AssetLocator saved_;
};

class SheetLayoutTest : public SpriteFrameCacheTest, public ::testing::WithParamInterface<SheetLayout> {};

TEST_P(SheetLayoutTest, GivesFramesWithTheirRectsOffsetsAndRotation) {
    const SheetLayout& layout = GetParam();
    folder_.write("Title_pack.plist", plistDocument(frameEntries(layout), metadata("Title_pack.png", layout.format)));
    // Constructing the capture also resets the log's once-keys, so a warning already given in an
    // earlier test would be reported again and noticed here.
    LogCapture log;

    ASSERT_TRUE(frames().addSpriteFramesWithFile("Title_pack.plist"));
    // The streamed message is evaluated just when the expectation fails, so front() is not reached
    // while the list is empty.
    EXPECT_TRUE(log.warnings().empty()) << log.warnings().front();
    Texture* texture = TextureCache::shared().textureForKey("Title_pack.png");
    ASSERT_NE(texture, nullptr);

    SpriteFrame* plain = frames().spriteFrameByName("Title1.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->texture(), texture);
    EXPECT_EQ(plain->rect(), Rect(0, 0, 20, 10));
    EXPECT_FALSE(plain->isRotated());
    EXPECT_EQ(plain->offset(), Vec2(0, 0));
    EXPECT_EQ(plain->originalSize(), Size(20, 10));

    SpriteFrame* rotated = frames().spriteFrameByName("Title2.png");
    ASSERT_NE(rotated, nullptr);
    // The rect keeps the frame's upright size, 30 by 12, even when the picture is stored turned.
    EXPECT_EQ(rotated->rect(), Rect(20, 0, 30, 12));
    // The flag is expected for format 1 too: that sheet's middle frame carries the rotated key,
    // which has to be honoured whatever number the metadata gives.
    EXPECT_EQ(rotated->isRotated(), layout.format != 0);
    if (layout.format != 0) {
        // In the texture the turned frame swaps its sides: 30 by 12 upright covers 12 across and
        // 30 down from (20, 0), which fits the height of 32.
        EXPECT_EQ(rotated->textureRegion(), Rect(20, 0, 12, 30));
    }

    SpriteFrame* trimmed = frames().spriteFrameByName("Title3.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->rect(), Rect(40, 16, 8, 6));
    // The offset comes through with its sign as written, and the original size stays 12 by 14
    // though just 8 by 6 pixels are stored.
    EXPECT_EQ(trimmed->offset(), Vec2(1, -2));
    EXPECT_EQ(trimmed->originalSize(), Size(12, 14));

    EXPECT_EQ(frames().spriteFrameByName("Title4.png"), nullptr);
}

// The layouts differ in keys and number style but describe the same rects, offsets and sizes, so
// one test body serves them. A new layout has to describe these same three frames.
INSTANTIATE_TEST_SUITE_P(
    Formats, SheetLayoutTest,
    ::testing::Values(
        SheetLayout{"Format2", 2, format2("{{0,0},{20,10}}", "{0,0}", false, "{20,10}"),
                    format2("{{20,0},{30,12}}", "{0,0}", true, "{30,12}"),
                    format2("{{40,16},{8,6}}", "{1,-2}", false, "{12,14}")},
        SheetLayout{"Format1", 1, stringFrame("frame", "offset", nullptr, "sourceSize", "{{0,0},{20,10}}", "{0,0}", false, "{20,10}"),
                    // format 1 has no rotation flag: use a rotated format-2 frame to mix layouts in one sheet
                    format2("{{20,0},{30,12}}", "{0,0}", true, "{30,12}"),
                    stringFrame("frame", "offset", nullptr, "sourceSize", "{{40,16},{8,6}}", "{1,-2}", false, "{12,14}")},
        SheetLayout{"Format3", 3, format3("{{0,0},{20,10}}", "{0,0}", false, "{20,10}"),
                    format3("{{20,0},{30,12}}", "{0,0}", true, "{30,12}"),
                    format3("{{40,16},{8,6}}", "{1,-2}", false, "{12,14}")},
        SheetLayout{"Format0", 0, format0(0, 0, 20, 10, 0, 0, 20, 10), format0(20, 0, 30, 12, 0, 0, 30, 12),
                    format0(40, 16, 8, 6, 1, -2, 12, 14)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SpriteFrameCacheTest, Format3AliasesNameTheSameFrame) {
    // The frame has neither offset nor source size, so this also covers the defaults: a zero
    // offset, and the rect's own 3 by 4 as the original size.
    std::string frame = "<dict><key>aliases</key><array><string>Alias.png</string></array>"
                        "<key>textureRect</key><string>{{1,2},{3,4}}</string></dict>";
    folder_.write("Title_pack.plist", plistDocument("<key>Real.png</key>" + frame, metadata("Title_pack.png", 3)));

    ASSERT_TRUE(frames().addSpriteFramesWithFile("Title_pack.plist"));
    ASSERT_NE(frames().spriteFrameByName("Real.png"), nullptr);
    // The pointers are compared: an alias leads to the same object, not to an equal copy.
    EXPECT_EQ(frames().spriteFrameByName("Alias.png"), frames().spriteFrameByName("Real.png"));
    EXPECT_EQ(frames().spriteFrameByName("Real.png")->offset(), Vec2(0, 0));
    EXPECT_EQ(frames().spriteFrameByName("Real.png")->originalSize(), Size(3, 4));
}

TEST_F(SpriteFrameCacheTest, WithoutMetadataTheTextureIsTheSheetNameWithPng) {
    // Without metadata there is no format number either, yet the frame with the format 2 keys has
    // to be read.
    folder_.write("Title_pack.plist", plistDocument("<key>a</key>" + format2("{{0,0},{4,4}}", "{0,0}", false, "{4,4}"), ""));

    ASSERT_TRUE(frames().addSpriteFramesWithFile("Title_pack.plist"));
    EXPECT_EQ(frames().spriteFrameByName("a")->texture(), TextureCache::shared().textureForKey("Title_pack.png"));
}

// The frames of a sheet whose texture is lost show a placeholder covering all of them, so the sprites
// made of them keep their sizes; the one warning names the texture.
TEST_F(SpriteFrameCacheTest, AMissingTextureGivesFramesOnAPlaceholderAndNamesTheTexture) {
    folder_.write("Other.plist", plistDocument("<key>a</key>" + format2("{{0,0},{4,4}}", "{0,0}", false, "{4,4}") +
                                                   "<key>b</key>" + format2("{{30,2},{10,20}}", "{0,0}", true, "{10,20}"),
                                               metadata("Absent.png", 2)));
    LogCapture log;

    EXPECT_TRUE(frames().addSpriteFramesWithFile("Other.plist"));
    ASSERT_NE(frames().spriteFrameByName("b"), nullptr);
    EXPECT_EQ(frames().spriteFrameByName("b")->rect(), Rect(30, 2, 10, 20));
    const Texture* placeholder = frames().spriteFrameByName("a")->texture();
    EXPECT_EQ(frames().spriteFrameByName("b")->texture(), placeholder);
    // The size is the smallest that covers both frames: the right edge is the larger of 4 and 30 +
    // 20, the bottom edge the larger of 4 and 2 + 10.
    EXPECT_EQ(placeholder->size(), Size(50, 12));  // stored turned: 20 wide, 10 tall from (30, 2)
    // The number reads red, green, blue, alpha from the top byte down, so this is opaque magenta.
    EXPECT_EQ(placeholder->pixelAt(4, 4), 0xFF00FFFFu);
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("\"Absent.png\""), std::string::npos) << log.warnings()[0];
    // Asked again (every title screen asks), it is not read and reported again.
    EXPECT_TRUE(frames().addSpriteFramesWithFile("Other.plist"));
    // The same capture has to span both loads; a second one would reset the once-keys and could
    // not show that the repeat stays quiet.
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST_F(SpriteFrameCacheTest, AMissingOrMalformedSheetWarnsOnceAndAddsNothing) {
    folder_.write("Broken.plist", "<plist><dict><key>frames</key><dict>");
    // This one is well formed but has no frames dictionary, while Broken.plist stops with its
    // elements still open.
    folder_.write("NoFrames.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>");
    for (const char* sheet : {"Absent.plist", "Broken.plist", "NoFrames.plist"}) {
        // A capture for each sheet starts the count at zero, so one warning per sheet can be
        // demanded.
        LogCapture log;
        EXPECT_FALSE(frames().addSpriteFramesWithFile(sheet));
        ASSERT_EQ(log.warnings().size(), 1u) << sheet;
        EXPECT_NE(log.warnings()[0].find(sheet), std::string::npos) << log.warnings()[0];
    }
    EXPECT_EQ(frames().frameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, FramesOutsideTheTextureAreRefusedAndFramesPastItsEdgeClamped) {
    // Of these six frames one is sound and five are faulty, which gives the five warnings expected
    // below. The faulty ones are either dropped or cut to the 64 by 32 texture.
    std::string entries = "<key>inside</key>" + format2("{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
                          "<key>outside</key>" + format2("{{100,0},{8,8}}", "{0,0}", false, "{8,8}") +
                          "<key>past edge</key>" + format2("{{60,28},{8,8}}", "{0,0}", false, "{8,8}") +
                          "<key>rotated past edge</key>" + format2("{{0,25},{10,20}}", "{0,0}", true, "{10,20}") +
                          "<key>garbage rect</key>" + format2("{{0,0},{8}}", "{0,0}", false, "{8,8}") +
                          "<key>empty</key>" + format2("{{4,4},{0,0}}", "{0,0}", false, "{0,0}");
    folder_.write("Title_pack.plist", plistDocument(entries, metadata("Title_pack.png", 2)));
    LogCapture log;

    ASSERT_TRUE(frames().addSpriteFramesWithFile("Title_pack.plist"));
    EXPECT_NE(frames().spriteFrameByName("inside"), nullptr);
    // Starts at x 100, beyond the width of 64, so nothing of it is left to keep.
    EXPECT_EQ(frames().spriteFrameByName("outside"), nullptr);
    EXPECT_EQ(frames().spriteFrameByName("garbage rect"), nullptr);
    EXPECT_EQ(frames().spriteFrameByName("empty"), nullptr);
    ASSERT_NE(frames().spriteFrameByName("past edge"), nullptr);
    // From (60, 28) there are 64 - 60 = 4 columns and 32 - 28 = 4 rows left of the 8 by 8 asked
    // for.
    EXPECT_EQ(frames().spriteFrameByName("past edge")->rect(), Rect(60, 28, 4, 4));
    // Stored turned: 20 wide and 10 tall from (0, 25) in the texture, cut at the bottom edge (32).
    ASSERT_NE(frames().spriteFrameByName("rotated past edge"), nullptr);
    EXPECT_EQ(frames().spriteFrameByName("rotated past edge")->textureRegion(), Rect(0, 25, 20, 7));
    // The cut took rows of the texture, but in the upright frame these are columns: the width
    // falls from 10 to 7 and the height stays 20.
    EXPECT_EQ(frames().spriteFrameByName("rotated past edge")->rect(), Rect(0, 25, 7, 20));
    EXPECT_EQ(log.warnings().size(), 5u);
    // At least one is asked for, not exactly one, because "past edge" is also part of the name
    // "rotated past edge" and so matches both warnings.
    for (const char* name : {"outside", "garbage rect", "empty", "past edge"})
        EXPECT_GE(log.warningsMentioning(name), 1u) << name;
}

// Numbers beyond an int's range are printed in their warnings as they are (once a conversion to int,
// undefined for such values): the frame is named with its size and clamped or left out.
TEST_F(SpriteFrameCacheTest, FramesOfHugeNumbersAreNamedAsWrittenInTheirWarnings) {
    struct Case {
        const char* rect;
        // The numbers as single-precision floats hold them: 2147483647 has no exact float and
        // becomes 2147483648. They are printed in full, without an exponent.
        const char* shownAs;
        // True when the frame starts inside the texture and can be clamped, false when its origin
        // lies outside.
        bool kept;
    };
    const Case cases[] = {
        {"{{0,0},{2147483647,2147483647}}", "{{0,0},{2147483648,2147483648}}", true},
        {"{{2147483647,2147483647},{4,4}}", "{{2147483648,2147483648},{4,4}}", false},
        {"{{-2147483648,-3e9},{8,8}}", "{{-2147483648,-3000000000},{8,8}}", false},
        {"{{0,0},{1e30,4}}", "{{0,0},{1000000015047466219876688855040,4}}", true},
    };
    for (const Case& c : cases) {
        // The rounds reuse one sheet name, and a sheet already loaded is not read again, so the
        // cache has to forget it before the new contents count.
        frames().removeSpriteFrames();
        folder_.write("Huge.plist", plistDocument("<key>huge</key>" + format2(c.rect, "{0,0}", false, "{4,4}"),
                                                  metadata("Title_pack.png", 2)));
        LogCapture log;
        ASSERT_TRUE(frames().addSpriteFramesWithFile("Huge.plist")) << c.rect;
        EXPECT_EQ(frames().spriteFrameByName("huge") != nullptr, c.kept) << c.rect;
        ASSERT_EQ(log.warnings().size(), 1u) << c.rect;
        EXPECT_NE(log.warnings()[0].find(std::string("\"huge\" ") + c.shownAs), std::string::npos)
            << log.warnings()[0];
    }
    // Looks at the frame of the last case: the width of 1e30 is cut to 64, and the height of 4
    // fits as it is.
    EXPECT_EQ(frames().spriteFrameByName("huge")->rect(), Rect(0, 0, 64, 4));
}

TEST_F(SpriteFrameCacheTest, TextureNamesThatLeaveTheAssetFolderAreRefused) {
    TestFolder outside;
    // A real picture stands behind the absolute path, so its refusal can't be explained by a
    // missing file.
    ASSERT_TRUE(writeSolidPicture(outside.file("x.png"), 4, 4, 0xFFFFFFFF));
    for (const std::string& texture : {std::string("../x.png"), outside.file("x.png"), std::string("/etc/passwd")}) {
        frames().removeSpriteFrames();
        folder_.write("Evil.plist", plistDocument("<key>a</key>" + format2("{{0,0},{4,4}}", "{0,0}", false, "{4,4}"),
                                                  metadata(texture, 2)));
        LogCapture log;
        // A texture that is merely missing gets a placeholder and the load succeeds; a name
        // leading out of the folder fails the whole sheet.
        EXPECT_FALSE(frames().addSpriteFramesWithFile("Evil.plist")) << texture;
        EXPECT_EQ(frames().frameCount(), 0u);
        EXPECT_EQ(log.warningsMentioning(texture), 1u) << texture;
    }
}

TEST_F(SpriteFrameCacheTest, ManyBadFramesAreSummedUpInsteadOfFloodingTheLog) {
    std::string entries;
    for (int i = 0; i < 50; ++i) entries += "<key>bad" + std::to_string(i) + "</key><string>not a dict</string>";
    folder_.write("Title_pack.plist", plistDocument(entries, metadata("Title_pack.png", 2)));
    LogCapture log;

    // The load counts as a success even though none of the 50 entries is a usable frame.
    EXPECT_TRUE(frames().addSpriteFramesWithFile("Title_pack.plist"));
    EXPECT_EQ(log.warnings().size(), SpriteFrameCache::kFrameWarningsPerSheet + 1);
    // The number assumes a limit of 5 warnings per sheet: 50 - 5 = 45. Changing
    // kFrameWarningsPerSheet means changing this text.
    EXPECT_NE(log.warnings().back().find("45 more"), std::string::npos) << log.warnings().back();
}

TEST_F(SpriteFrameCacheTest, RemoveUnusedKeepsFramesHeldElsewhere) {
    folder_.write("Title_pack.plist",
                  plistDocument("<key>a</key>" + format2("{{0,0},{4,4}}", "{0,0}", false, "{4,4}") + "<key>b</key>" +
                                    format2("{{4,0},{4,4}}", "{0,0}", false, "{4,4}"),
                                metadata("Title_pack.png", 2)));
    ASSERT_TRUE(frames().addSpriteFramesWithFile("Title_pack.plist"));
    // References still waiting in the pool would make both frames look used, so they have to go
    // before the unused ones are removed.
    AutoreleasePool::shared().drain();
    RefPtr<SpriteFrame> held = frames().spriteFrameByName("a");

    frames().removeUnusedSpriteFrames();
    EXPECT_EQ(frames().spriteFrameByName("a"), held.get());
    EXPECT_EQ(frames().spriteFrameByName("b"), nullptr);
}

TEST_F(SpriteFrameCacheTest, WholePictureFramesAndHandAddedFrames) {
    // Nothing here retains this raw pointer, yet it is used again after the cache has let go of
    // it, so the pool must not be drained in between.
    SpriteFrame* whole = SpriteFrame::create("Title_pack.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->rect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(whole->originalSize(), Size(64, 32));

    frames().addSpriteFrame(whole, "whole");
    EXPECT_EQ(frames().spriteFrameByName("whole"), whole);
    frames().removeSpriteFrameByName("whole");
    EXPECT_EQ(frames().spriteFrameByName("whole"), nullptr);

    LogCapture log;
    EXPECT_EQ(SpriteFrame::create("Absent.png"), nullptr);
    EXPECT_EQ(SpriteFrame::create(nullptr, Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(SpriteFrame::create(whole->texture(), Rect(70, 0, 4, 4)), nullptr);
    // Three calls return null but two warnings are expected, so a null result does not always come
    // with a warning.
    EXPECT_EQ(log.warnings().size(), 2u);
}

} // namespace
} // namespace platform
