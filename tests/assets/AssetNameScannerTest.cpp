// The scanner that finds asset names in the app's sources, tried on a small fake source.
#include <gtest/gtest.h>

#include "AssetManifest.h"
#include "AssetNameScanner.h"

using tamboree::testing::AssetManifest;
using tamboree::testing::AssetNameScanner;

namespace {

// Runs the scanner and the manifest parser on two small texts held in memory. The manifest text is
// parsed into rows, the source text is scanned into references, and missing() compares the two.
// The texts belong together: a name in the source is listed, unlisted or part of a family on
// purpose, and the expected messages quote its line number, so adding or moving a source line
// changes the expectations below.
const char* kManifest =
    "# comment lines and blank lines are skipped\n"
    "name\tkind\twidth\theight\tlook\n"
    "\n"
    "menu.png\tpicture\t110\t110\tbutton glyph=menu\n"
    "Speed_fill1.png\tpicture\t10\t10\tmeter part=segment frame=1/3\n"
    "Speed_fill2.png\tpicture\t10\t10\tmeter part=segment frame=2/3\n"
    "Speed_fill3.png\tpicture\t10\t10\tmeter part=segment frame=3/3\n"
    "Gap_1.png\tpicture\t10\t10\tshape\n"
    "Gap_3.png\tpicture\t10\t10\tshape\n"
    "Title_pack.plist\tsheet\t624\t312\ttitle frames=Title1.png..Title3.png texture=Title_pack.png\n"
    "Main_other button.ogg\teffect\t-\t-\tclick\n";

const char* kSource = R"src(
#include "Game.h"   // a header name is no asset
void Game::build() {
    TiqImage::imageAdd(this, "menu.png", 60, 660);                 // listed
    TiqImage::imageAdd(this, "missing_picture.png", 0, 0);         // not listed
    auto name = TiqString::stringWithFormat("Speed_fill%d.png", i); // family present
    auto other = TiqString::stringWithFormat("Egg_%d_%d.png", t, p); // family absent
    auto gap = TiqString::stringWithFormat("Gap_%d.png", k);        // family with a hole
    TiqSound::playEffect("Main_other button.ogg");                  // spaces in names
    frames.push_back("Title2.png");                                 // a frame of a listed sheet
    // "commented_out.png" is not code
    /* neither is "block_comment.mp3" */
    char quote = '"';
    std::string notAsset = "Level %d";
    std::string escaped = "say \"hi\".png";
}
)src";

} // namespace

TEST(AssetNameScanner, FindsLiteralsWithAssetExtensionsAndSkipsComments) {
    auto refs = AssetNameScanner::scan(kSource, "games/Game.cpp");
    std::vector<std::string> names;
    for (const auto& ref : refs) names.push_back(ref.name);
    // Names come in source order, with patterns left unexpanded and escapes resolved. "Game.h" and
    // "Level %d" are string literals too, but have no asset extension.
    EXPECT_EQ(names, (std::vector<std::string>{"menu.png", "missing_picture.png", "Speed_fill%d.png", "Egg_%d_%d.png",
                                               "Gap_%d.png", "Main_other button.ogg", "Title2.png", "say \"hi\".png"}));
    EXPECT_EQ(refs[0].where, "games/Game.cpp:4");
    EXPECT_FALSE(refs[0].isPattern);
    EXPECT_TRUE(refs[2].isPattern);
}

TEST(AssetNameScanner, ReportsEachNameAndFamilyTheManifestLacks) {
    AssetManifest manifest = AssetManifest::parse(kManifest);
    // A manifest with parse problems would change the messages below for an unrelated reason, so
    // the test stops here.
    ASSERT_TRUE(manifest.problems().empty());
    auto messages = AssetNameScanner::missing(AssetNameScanner::scan(kSource, "Game.cpp"), manifest);
    // Title2.png has no row of its own but falls in the sheet's range Title1.png..Title3.png, so
    // it is not reported. Gap_%d.png finds 1 and 3 and so lacks 2; Speed_fill%d.png finds 1, 2 and
    // 3 and stays silent.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Game.cpp:5: \"missing_picture.png\" is not in the manifest",
                            "Game.cpp:7: no file of the family \"Egg_%d_%d.png\" is in the manifest",
                            "Game.cpp:8: the family \"Gap_%d.png\" lacks number 2 in the manifest",
                            "Game.cpp:15: \"say \"hi\".png\" is not in the manifest"}));
}

TEST(AssetManifest, NamesDuplicateAndMalformedRowsByLine) {
    AssetManifest manifest = AssetManifest::parse(
        "name\tkind\twidth\theight\tlook\n"
        "a.png\tpicture\t1\t1\tshape\n"
        "a.png\tpicture\t2\t2\tshape\n"
        "b.png\tpicture\t1\n");
    EXPECT_EQ(manifest.problems(), (std::vector<std::string>{"manifest:3: a.png is already listed on line 2",
                                                             "manifest:4: expected 5 tab-separated cells, found 3"}));
    EXPECT_TRUE(manifest.knows("a.png"));
    // Neither the repeated row nor the short one adds to the rows.
    EXPECT_EQ(manifest.rows().size(), 1u);
}
