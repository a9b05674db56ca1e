#pragma once

#include <string_view>

// Captions that the games show in the child's language. Their tables are keyed 0 Chinese, 1 French,
// 3 Spanish, 4 Russian, 6 Japanese, 8 Arabic and 10 English; this is the one place that turns the
// device's language code into that key. (The platform's language value is a position in the host's
// list of 55 codes, where 0, 1, 3 ... are "ad", "af", "be" ...: it must not be used as the key.)
class CaptionLanguage {
public:
    static constexpr int kChinese = 0;
    static constexpr int kFrench = 1;
    static constexpr int kSpanish = 3;
    static constexpr int kRussian = 4;
    static constexpr int kJapanese = 6;
    static constexpr int kArabic = 8;
    static constexpr int kEnglish = 10;

    // "zh" 0, "fr" 1, "es" 3, "ru" 4, "ja" 6, "ar" 8, "en" 10; any other code gives kEnglish. Letter case
    // and a region part ("fr-CA", "zh_TW") do not matter.
    static int keyForCode(std::string_view code);
    // The key of the device's language, as the platform reports its code.
    static int currentKey();

    // One caption in each language; a language left empty shows the English text.
    struct Texts {
        const char* zh = nullptr;
        const char* fr = nullptr;
        const char* es = nullptr;
        const char* ru = nullptr;
        const char* ja = nullptr;
        const char* ar = nullptr;
        const char* en = "";
    };
    // The text for a caption key.
    static const char* pick(const Texts& texts, int key);
    // The text for the device's language.
    static const char* pick(const Texts& texts) { return pick(texts, currentKey()); }

    // "Level %d" in the language of the key: the level plates of the games that number their levels
    // without a colon.
    static const char* levelFormat(int key);
};
