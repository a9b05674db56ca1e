// The device language: code from an override or the locale, value from the app's list.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/host/Language.h"

using platform::Language;

namespace {

// Sets the three locale variables for one test and puts back what was there.
class LocaleEnvironment {
public:
    // Copies the values, because the pointer getenv returns may become invalid once the variable
    // is changed. An unset variable is kept as nullopt, apart from one that is set but empty.
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) set(name, value ? value->c_str() : nullptr);
    }
    // Null removes the variable and "" sets it to empty text; the tests use both. The 1 tells
    // setenv to overwrite an existing value.
    void set(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    void setAll(const char* all, const char* messages, const char* lang) {
        set("LC_ALL", all);
        set("LC_MESSAGES", messages);
        set("LANG", lang);
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Language keeps its override, code list and default value in static state, so it is reset on both
// sides of a test. The environment member restores the variables after TearDown, when the fixture
// is destroyed.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { Language::reset(); }
    void TearDown() override { Language::reset(); }
    LocaleEnvironment environment_;
};

TEST_F(LanguageTest, CodeFromLocaleStrings) {
    // The code is the part before the first of _ - . or @, in lower case. "C", "POSIX", empty text
    // and parts that are no plain two or three letter code, such as "x", "1a" or "français", fall
    // back to "en".
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"de_DE", "de"},       {"ru", "ru"},     {"pt-BR", "pt"},   {"zh_CN.GB18030", "zh"},
        {"sr_RS@latin", "sr"}, {"EN_us", "en"},       {"C", "en"},      {"C.UTF-8", "en"}, {"POSIX", "en"},
        {"", "en"},            {"fil_PH.UTF-8", "fil"}, {"x", "en"},    {"1a_FR", "en"},   {"français", "en"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(Language::codeFromLocale(locale), code) << '"' << locale << '"';
}

TEST_F(LanguageTest, EnvironmentPrecedenceIsLcAllThenLcMessagesThenLang) {
    environment_.setAll("ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8");
    EXPECT_EQ(Language::currentCode(), "ja");
    // An empty LC_ALL counts as not set, so the next variable decides.
    environment_.setAll("", "fr_FR.UTF-8", "de_DE.UTF-8");
    EXPECT_EQ(Language::currentCode(), "fr");
    environment_.setAll(nullptr, nullptr, "de_DE.UTF-8");
    EXPECT_EQ(Language::currentCode(), "de");
    environment_.setAll(nullptr, nullptr, nullptr);
    EXPECT_EQ(Language::currentCode(), "en");
}

TEST_F(LanguageTest, OverrideWinsOverTheLocale) {
    environment_.setAll("ja_JP.UTF-8", nullptr, nullptr);
    EXPECT_TRUE(Language::setOverrideCode("RU"));
    EXPECT_EQ(Language::currentCode(), "ru");
    // An override must be exactly two ASCII letters, so "rus" is refused here although a locale
    // may yield "fil". A refused code leaves the earlier override in place.
    for (const char* bad : {"r", "rus", "r1", "é", "ru_RU"}) EXPECT_FALSE(Language::setOverrideCode(bad)) << bad;
    EXPECT_EQ(Language::currentCode(), "ru");
    // Empty text is accepted and clears the override, so the locale decides again.
    EXPECT_TRUE(Language::setOverrideCode(""));
    EXPECT_EQ(Language::currentCode(), "ja");
}

TEST_F(LanguageTest, ValueIsThePositionInTheInstalledList) {
    // The second argument is the value for codes outside the list. With 2, both "xx" and "fr" get
    // the value of "en", which stands at position 2.
    Language::setCodeList({"ad", "af", "en", "ru", "zh"}, 2);
    const std::pair<const char*, int> cases[] = {{"ad", 0}, {"en", 2}, {"ru", 3}, {"zh", 4}, {"xx", 2}, {"fr", 2}};
    for (const auto& [code, value] : cases) {
        ASSERT_TRUE(Language::setOverrideCode(code));
        EXPECT_EQ(Language::currentValue(), value) << code;
    }
    // Changes only the fallback; the list stays installed, so the unlisted "fr" now gives 0.
    Language::setDefaultValue(0);
    ASSERT_TRUE(Language::setOverrideCode("fr"));
    EXPECT_EQ(Language::currentValue(), 0);
}

TEST_F(LanguageTest, WithoutAListEveryCodeGivesTheDefaultValue) {
    // "en" has no position because the reset in SetUp left the list empty, so the default value is
    // used: 0 at first, then 13.
    ASSERT_TRUE(Language::setOverrideCode("en"));
    EXPECT_EQ(Language::currentValue(), 0);
    Language::setDefaultValue(13);
    EXPECT_EQ(Language::currentValue(), 13);
    EXPECT_TRUE(Language::codeList().empty());
}

} // namespace
