/*
 * Turns a language code into a caption key and a key into one text of a set. keyForCode cuts and
 * lowers the code before looking it up; pick then chooses the text, with English standing in
 * wherever a language has none. Both work on their arguments alone.
 */
#include "menus/CaptionLanguage.h"

#include <array>
#include <cctype>
#include <string>

#include "platform/host/Language.h"

int CaptionLanguage::keyForCode(std::string_view code) {
    // The language part only: "fr-CA" and "FR" are French.
    std::string language;
    // Copies up to the first separator, so "zh_TW" becomes "zh". An empty code leaves an empty
    // string, which matches no entry and ends as English.
    for (char c : code) {
        if (c == '-' || c == '_') break;
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold; hence the cast to unsigned char.
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    struct Entry {
        const char* code;
        int key;
    };
    static constexpr std::array<Entry, 7> kKeys = {{{"zh", kChinese},
                                                    {"fr", kFrench},
                                                    {"es", kSpanish},
                                                    {"ru", kRussian},
                                                    {"ja", kJapanese},
                                                    {"ar", kArabic},
                                                    {"en", kEnglish}}};
    for (const Entry& entry : kKeys)
        if (language == entry.code) return entry.key;
    return kEnglish;
}

const char* CaptionLanguage::pick(const Texts& texts, int key) {
    const char* chosen = nullptr;
    switch (key) {
        case kChinese:
            chosen = texts.zh;
            break;
        case kFrench:
            chosen = texts.fr;
            break;
        case kSpanish:
            chosen = texts.es;
            break;
        case kRussian:
            chosen = texts.ru;
            break;
        case kJapanese:
            chosen = texts.ja;
            break;
        case kArabic:
            chosen = texts.ar;
            break;
        default:
            break;
    }
    // Two fallbacks in turn: a missing translation or an unknown key gives the English text, and a
    // null English text gives "", so the result is not null.
    return chosen ? chosen : (texts.en ? texts.en : "");
}

const char* CaptionLanguage::levelFormat(int key) {
    return pick({.zh = "关卡 %d",
                 .fr = "Niveau %d",
                 .es = "Nivel %d",
                 .ru = "Уровень %d",
                 .ja = "レベル %d",
                 .ar = "المستوى %d",
                 .en = "Level %d"},
                key);
}

int CaptionLanguage::currentKey() { return keyForCode(platform::Language::currentCode()); }
