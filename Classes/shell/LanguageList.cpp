/*
 * Maps language codes to the numbers the app uses for them, a number being simply a position in
 * one fixed table. The same table and the same English fallback serve valueOf and the platform's
 * own query after install.
 */
#include "shell/LanguageList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/host/Language.h"

// Order is meaning here: inserting or removing a code shifts the value of every later one, and
// kEnglishValue must stay the position of "en".
const std::array<const char*, LanguageList::kCount>& LanguageList::codes() {
    static const std::array<const char*, kCount> list = {
        "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
        "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
        "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
        "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
    return list;
}

int LanguageList::valueOf(std::string_view code) {
    const auto& list = codes();
    // The string_view makes this a comparison of characters, not of pointers.
    auto found = std::find_if(list.begin(), list.end(), [code](const char* entry) { return code == entry; });
    return found == list.end() ? kEnglishValue : static_cast<int>(found - list.begin());
}

void LanguageList::install() {
    const auto& list = codes();
    platform::Language::setCodeList(std::vector<std::string>(list.begin(), list.end()), kEnglishValue);
}
