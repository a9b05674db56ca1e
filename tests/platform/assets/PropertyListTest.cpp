/*
 * Checks how PropertyList turns property list text into PlistValue trees, and how it reads the
 * brace-style points, sizes and rects found in sheets. Small helpers wrap a body in the XML
 * prologue, nest elements or repeat them, so that a case shows just the part that matters. Good
 * input must parse without a warning, while malformed input must give a none value and exactly one
 * warning naming its source. Geometry strings are simpler: a bad one gives an empty optional.
 */
#include "platform/assets/PropertyList.h"

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "platform/assets/AssetLocator.h"

namespace platform {
namespace {

using testsupport::LogCapture;
using testsupport::TestFolder;

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" + body + "</plist>\n";
}

// Writes all the opening tags and then all the closing ones, so depth 2 with arrays gives
// "<array><array></array></array>". The innermost element is left empty.
std::string nested(const std::string& open, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(PropertyListTest, ReadsEveryValueKind) {
    LogCapture log;
    // The body mixes in whitespace on purpose: it is ignored around the integer and inside the
    // base64 data, where "aGVs" and "bG8=" join to spell "hello", but kept in the string made of
    // two spaces.
    PlistValue root = PropertyList::parseText(plist(R"(
      <dict>
        <key>name</key><string>Title &amp; pack</string>
        <key>count</key><integer> -42 </integer>
        <key>ratio</key><real>0.25</real>
        <key>on</key><true/>
        <key>off</key><false/>
        <key>blob</key><data>
          aGVs
          bG8=
        </data>
        <key>when</key><date>2013-05-01T10:00:00Z</date>
        <key>empty</key><string></string>
        <key>spaces</key><string>  </string>
        <key>list</key><array><integer>1</integer><dict/><array/></array>
      </dict>)"));

    ASSERT_TRUE(root.isDict());
    EXPECT_EQ(root.size(), 10u);
    EXPECT_EQ(root["name"].asString(), "Title & pack");
    EXPECT_EQ(root["count"].type(), PlistValue::Type::Integer);
    EXPECT_EQ(root["count"].asNumber(), -42.0);
    EXPECT_EQ(root["ratio"].asNumber(), 0.25);
    EXPECT_EQ(root["on"].asBool(), true);
    EXPECT_EQ(root["off"].asBool(), false);
    EXPECT_EQ(root["blob"].asData(), (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(root["when"].type(), PlistValue::Type::Date);
    EXPECT_EQ(root["when"].asString(), "2013-05-01T10:00:00Z");
    EXPECT_EQ(root["empty"].asString(), "");
    EXPECT_EQ(root["spaces"].asString(), "  ");
    ASSERT_TRUE(root["list"].isArray());
    EXPECT_EQ(root["list"].size(), 3u);
    EXPECT_TRUE(root["list"].at(1).isDict());
    // Reading past the end of an array gives a none value, and so does looking up a key in a none
    // value. Callers can therefore chain lookups, as in the next line, and test just the final
    // result.
    EXPECT_TRUE(root["list"].at(3).isNone());
    EXPECT_TRUE(root["absent"]["deeper"].isNone());
    // Keys keep the order of the document, so index 9 is the last of the ten.
    EXPECT_EQ(root.keyAt(0), "name");
    EXPECT_EQ(root.keyAt(9), "list");
    EXPECT_TRUE(log.warnings().empty());
}

TEST(PropertyListTest, RepeatedKeyKeepsItsPlaceAndTakesTheLastValue) {
    PlistValue root = PropertyList::parseText(plist(
        "<dict><key>a</key><integer>1</integer><key>b</key><integer>2</integer>"
        "<key>a</key><integer>3</integer></dict>"));
    // Three entries leave two keys: the second "a" replaces the value 1 with 3 but stays at index
    // 0, ahead of "b".
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root.keyAt(0), "a");
    EXPECT_EQ(root["a"].asNumber(), 3.0);
}

TEST(PropertyListTest, NumbersReadInterchangeablyFromStringsIntegersAndReals) {
    PlistValue root = PropertyList::parseText(plist(
        "<dict><key>s</key><string> 12.5 </string><key>i</key><integer>7</integer>"
        "<key>r</key><real>-3e2</real><key>word</key><string>twelve</string>"
        "<key>yes</key><string>true</string><key>one</key><string>1</string></dict>"));
    // Conversion happens on reading, whatever the stored type: " 12.5 " is trimmed and -3e2
    // becomes -300. Text that is not a number gives an empty optional, for which numberOr supplies
    // its fallback.
    EXPECT_EQ(root["s"].asNumber(), 12.5);
    EXPECT_EQ(root["i"].asNumber(), 7.0);
    EXPECT_EQ(root["r"].asNumber(), -300.0);
    EXPECT_FALSE(root["word"].asNumber().has_value());
    EXPECT_EQ(root["word"].numberOr(9), 9.0);
    EXPECT_EQ(root["yes"].asBool(), true);
    EXPECT_EQ(root["one"].asBool(), true);
    // Any of "true", "1" or a nonzero integer such as 7 reads as true, while a word like "twelve"
    // is neither true nor false and gives no value.
    EXPECT_EQ(root["i"].asBool(), true);
    EXPECT_FALSE(root["word"].asBool().has_value());
}

TEST(PropertyListTest, NestingUpToTheLimitIsRead) {
    // Exactly kMaxDepth arrays inside the plist element are accepted; one more is the TooDeep case
    // further down.
    std::string body = nested("<array>", "</array>", PropertyList::kMaxDepth);
    LogCapture log;
    PlistValue root = PropertyList::parseText(plist(body));
    EXPECT_TRUE(root.isArray());
    EXPECT_TRUE(log.warnings().empty());
}

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
struct MalformedCase {
    const char* label;
    std::string text;
};

class MalformedPropertyListTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedPropertyListTest, GivesNothingAndOneWarningNamingTheSource) {
    LogCapture log;
    PlistValue root = PropertyList::parseText(GetParam().text, "hostile.plist");
    EXPECT_TRUE(root.isNone());
    // This has to be an ASSERT, since the next line indexes the first warning and would read
    // outside an empty list.
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("hostile.plist"), std::string::npos) << log.warnings()[0];
}

// The array itself is an element too, so the text holds count + 1 values.
std::string manyValues(std::size_t count) {
    std::string body = "<array>";
    for (std::size_t i = 0; i < count; ++i) body += "<true/>";
    return body + "</array>";
}

// The cut must not exceed the text's length: the subtraction is unsigned and would wrap round,
// leaving the text whole.
std::string truncated(const std::string& text, std::size_t cut) { return text.substr(0, text.size() - cut); }

// Each case breaks one rule. Truncated loses its last 30 characters, which end it at "{1,2}</",
// inside the closing string tag. The twenty-digit integer is beyond 64 bits. "aGVsb" has five
// characters where base64 comes in groups of four, and "aGU=bG8=" carries on after its padding.
// TooDeep, HugeCount and OverSizeLimit each go just past a limit taken from PropertyList itself,
// so they follow when a limit changes.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedPropertyListTest,
    ::testing::Values(
        MalformedCase{"Empty", ""},
        MalformedCase{"NotXml", "frames: {a: 1}"},
        MalformedCase{"Truncated", truncated(plist("<dict><key>frames</key><dict><key>a</key>"
                                                   "<string>{1,2}</string></dict></dict>"), 30)},
        MalformedCase{"UnclosedDict", "<plist><dict><key>a</key><integer>1</integer></plist>"},
        MalformedCase{"WrongNesting", plist("<dict><array></dict></array>")},
        MalformedCase{"EmptyPlist", "<plist version=\"1.0\"></plist>"},
        MalformedCase{"TwoRootValues", plist("<dict/><dict/>")},
        MalformedCase{"KeyWithoutValue", plist("<dict><key>a</key></dict>")},
        MalformedCase{"ValueWithoutKey", plist("<dict><integer>1</integer></dict>")},
        MalformedCase{"KeyOutsideDict", plist("<array><key>a</key></array>")},
        MalformedCase{"UnknownElement", plist("<dict><key>a</key><float>1</float></dict>")},
        MalformedCase{"ElementInsideString", plist("<string>a<true/></string>")},
        MalformedCase{"NonNumericInteger", plist("<integer>12abc</integer>")},
        MalformedCase{"EmptyInteger", plist("<integer></integer>")},
        MalformedCase{"IntegerOverflow", plist("<integer>99999999999999999999</integer>")},
        MalformedCase{"NonNumericReal", plist("<real>fast</real>")},
        MalformedCase{"InfiniteReal", plist("<real>inf</real>")},
        MalformedCase{"BadBase64Character", plist("<data>aGVs*bG8=</data>")},
        MalformedCase{"BadBase64Length", plist("<data>aGVsb</data>")},
        MalformedCase{"DataAfterPadding", plist("<data>aGU=bG8=</data>")},
        MalformedCase{"TooDeep", plist(nested("<array>", "</array>", PropertyList::kMaxDepth + 1))},
        MalformedCase{"TenThousandDeep", plist(nested("<dict><key>k</key>", "</dict>", 10000))},
        MalformedCase{"HugeCount", plist(manyValues(PropertyList::kMaxElements + 1))},
        MalformedCase{"OverSizeLimit", std::string(PropertyList::kMaxFileBytes + 1, ' ')}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PropertyListFileTest, ReadsThroughTheLocatorAndWarnsOnceForAMissingFile) {
    TestFolder folder;
    folder.write("small.plist", plist("<dict><key>a</key><integer>5</integer></dict>"));
    // There is no fixture here to restore the shared locator, so the test keeps its own copy.
    AssetLocator saved = AssetLocator::shared();
    AssetLocator::shared().setSearchPaths({folder.path()});
    LogCapture log;

    EXPECT_EQ(PropertyList::parseFile("small.plist")["a"].asNumber(), 5.0);
    EXPECT_TRUE(PropertyList::parseFile("absent.plist").isNone());
    // Restored before the ASSERT below, which leaves the test at once on failure and would
    // otherwise skip this line. The checks above are EXPECTs, which carry on.
    AssetLocator::shared() = saved;
    // The locator says nothing about a missing file, so this single warning comes from parseFile.
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("absent.plist"), std::string::npos);
}

TEST(SheetGeometryTest, ParsesPointsSizesAndRects) {
    EXPECT_EQ(PropertyList::parsePoint("{3,-4.5}"), Vec2(3, -4.5f));
    EXPECT_EQ(PropertyList::parsePoint(" { 3 , 4 } "), Vec2(3, 4));
    EXPECT_EQ(PropertyList::parseSize("{64,32}"), Size(64, 32));
    EXPECT_EQ(PropertyList::parseRect("{{2,4},{64,32}}"), Rect(2, 4, 64, 32));
    // Spaces are allowed around braces, commas and numbers, and exponents are read, so 1e1 is a
    // width of 10.
    EXPECT_EQ(PropertyList::parseRect("{ {2, 4}, {1e1, 32} }"), Rect(2, 4, 10, 32));
}

TEST(SheetGeometryTest, GarbageGivesNothing) {
    // The whole text must match, with two finite numbers in one pair of braces. 1e40 is refused
    // because it does not fit a float, whose largest value is about 3.4e38, and the last text is a
    // rect short of its final brace.
    for (const char* text : {"", "{", "{}", "{1}", "{1,}", "{,1}", "{1,2", "{1,2}}", "{1,2,3}", "1,2",
                             "{a,b}", "{1,nan}", "{inf,1}", "{1e40,1}", "{1 2,3}", "{{1,2},{3,4}"}) {
        EXPECT_FALSE(PropertyList::parsePoint(text).has_value()) << text;
    }
    // A rect needs exactly two pairs with a comma between them and nothing after the last brace.
    // Four numbers in a single pair of braces are not accepted as a shorthand.
    for (const char* text : {"", "{{1,2},{3,4}}}", "{{1,2}{3,4}}", "{1,2,3,4}", "{{1,2},{3}}",
                             "{{1,2},{3,4},{5,6}}", "{{1,2},{3,x}}", "{{1,2},{3,4}} x"}) {
        EXPECT_FALSE(PropertyList::parseRect(text).has_value()) << text;
    }
}

} // namespace
} // namespace platform
