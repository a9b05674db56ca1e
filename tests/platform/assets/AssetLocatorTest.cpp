/*
 * Checks which names the shared AssetLocator resolves, refuses or quietly fails to find, against
 * folders the tests fill themselves. The fixture copies the shared locator aside and resets it; a
 * test then writes files, sets the search paths and asks, and the teardown puts the copy back. The
 * locator is one object shared by the whole process, so without that last step a test's folders
 * would stay set for whatever runs next.
 */
#include "platform/assets/AssetLocator.h"

#include <gtest/gtest.h>

#include "TestFolder.h"

namespace platform {
namespace {

using testsupport::LogCapture;
using testsupport::TestFolder;

class AssetLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy has to be taken before the reset, or the teardown would restore an empty
        // locator.
        saved_ = AssetLocator::shared();
        locator().reset();
    }
    void TearDown() override { AssetLocator::shared() = saved_; }
    AssetLocator& locator() { return AssetLocator::shared(); }

    TestFolder first_;
    TestFolder second_;
    AssetLocator saved_;
};

TEST_F(AssetLocatorTest, SearchPathsAreTriedInOrder) {
    first_.write("both.png", "first");
    second_.write("both.png", "second");
    second_.write("only second.png", "second only");
    locator().setSearchPaths({first_.path()});
    locator().addSearchPath(second_.path());

    EXPECT_EQ(locator().fullPathForFilename("both.png"), first_.file("both.png"));
    EXPECT_EQ(locator().readFile("both.png"), "first");
    EXPECT_EQ(locator().fullPathForFilename("only second.png"), second_.file("only second.png"));

    // The same two folders in reverse order: "both.png" was already resolved to the first folder,
    // so an answer remembered from that lookup would fail here.
    locator().setSearchPaths({second_.path(), first_.path()});
    EXPECT_EQ(locator().readFile("both.png"), "second");
}

TEST_F(AssetLocatorTest, NamesWithSpacesAndSubfoldersAreFound) {
    first_.write("Main_other button.ogg", "ogg");
    first_.write("sheets/Title pack.plist", "plist");
    locator().setSearchPaths({first_.path()});

    EXPECT_TRUE(locator().fileExists("Main_other button.ogg"));
    EXPECT_EQ(locator().readFile("sheets/Title pack.plist"), "plist");
}

TEST_F(AssetLocatorTest, MissingFilesAndFoldersAreNotFoundSilently) {
    first_.write("folder/inner.png", "x");
    locator().setSearchPaths({first_.path()});
    LogCapture log;

    EXPECT_EQ(locator().fullPathForFilename("absent.png"), "");
    // The name exists on disk, but as a folder, and only files count as found.
    EXPECT_EQ(locator().fullPathForFilename("folder"), "");
    EXPECT_EQ(locator().fullPathForFilename(""), "");
    EXPECT_FALSE(locator().readFile("absent.png").has_value());
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(AssetLocatorTest, EscapingNamesAreRefusedWithOneWarningEach) {
    // A file beside the asset folder that "../" would reach.
    TestFolder outer;
    outer.write("assets/inside.png", "in");
    outer.write("secret.txt", "secret");
    locator().setSearchPaths({outer.file("assets")});
    LogCapture log;

    // The last name needs its explicit length of 15 (10 characters, the zero byte, then 4 more).
    // Built from the plain literal it would end at the zero byte and become "inside.png", which
    // exists. The name before it begins with the search folder's own path and leaves it again
    // through "..", so comparing prefixes is not enough to refuse it.
    const std::vector<std::string> refused = {
        "../secret.txt", "a/../../secret.txt", "/etc/passwd", outer.file("secret.txt"),
        outer.file("assets/../secret.txt"), std::string("inside.png\0.txt", 15)};
    for (const auto& name : refused) {
        EXPECT_EQ(locator().fullPathForFilename(name), "") << name;
        EXPECT_FALSE(locator().readFile(name).has_value()) << name;
    }
    // Every name is asked for twice, by path and by content, yet six names give six warnings, not
    // twelve: a repeated refusal of the same name stays quiet.
    EXPECT_EQ(log.warnings().size(), refused.size());
    EXPECT_EQ(log.warningsMentioning("/etc/passwd"), 1u);
}

TEST_F(AssetLocatorTest, AbsolutePathsInsideKnownFoldersAreAccepted) {
    first_.write("a.png", "a");
    second_.write("Image_Save.png", "saved");
    // The trailing slash must neither stop the folder from matching nor show up in the path
    // returned below.
    locator().setSearchPaths({first_.path() + "/"});
    locator().setWritablePath(second_.path());

    EXPECT_EQ(locator().fullPathForFilename(first_.file("a.png")), first_.file("a.png"));
    EXPECT_EQ(locator().readFile(second_.file("Image_Save.png")), "saved");
    // The writable folder is not searched for plain names.
    EXPECT_EQ(locator().fullPathForFilename("Image_Save.png"), "");
}

TEST_F(AssetLocatorTest, ReadFileRefusesFilesOverTheLimit) {
    first_.write("big.bin", std::string(100, 'x'));
    locator().setSearchPaths({first_.path()});

    // The limit is inclusive: 100 bytes are refused at a limit of 99 and read at a limit of 100.
    EXPECT_FALSE(locator().readFile("big.bin", 99).has_value());
    EXPECT_EQ(locator().readFile("big.bin", 100)->size(), 100u);
}

TEST(AssetNameTest, SafeRelativeNames) {
    EXPECT_TRUE(AssetLocator::isSafeRelativeName("Egg_1_2.png"));
    EXPECT_TRUE(AssetLocator::isSafeRelativeName("sheets/Title_pack.png"));
    // Two dots inside a longer name are harmless; it is ".." as a whole path component that is
    // refused, wherever it stands.
    EXPECT_TRUE(AssetLocator::isSafeRelativeName("a..b.png"));
    EXPECT_FALSE(AssetLocator::isSafeRelativeName(""));
    EXPECT_FALSE(AssetLocator::isSafeRelativeName("../x"));
    EXPECT_FALSE(AssetLocator::isSafeRelativeName("x/.."));
    EXPECT_FALSE(AssetLocator::isSafeRelativeName("/etc/passwd"));
}

} // namespace
} // namespace platform
