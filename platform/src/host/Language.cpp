/*
 * Finds the current language and its number in the app's list of codes. An override wins;
 * otherwise the code comes from the locale in the environment, with "en" for one that names no
 * usable language. The number is the code's place in the list, or the default value if it is not
 * there.
 */
#include "platform/host/Language.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

struct LanguageState {
    std::string overrideCode;
    std::vector<std::string> codes;
    int defaultValue = 0;
};

LanguageState& state() {
    static LanguageState s;
    return s;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Changes ASCII letters only, so the result does not depend on the C locale.
std::string lowercase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

bool Language::isValidCode(const std::string& code) {
    return code.size() == 2 && isAsciiLetter(code[0]) && isAsciiLetter(code[1]);
}

std::string Language::codeFromLocale(const std::string& locale) {
    // language[_territory][.codeset][@modifier], or language-territory
    std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    // "de_DE.UTF-8" has been cut to "de" here. An empty locale is too short and ends as "en".
    if (language == "C" || language == "POSIX") return "en";
    if (language.size() < 2 || language.size() > 3 || !std::all_of(language.begin(), language.end(), isAsciiLetter))
        return "en";
    return lowercase(language);
}

std::string Language::localeFromEnvironment() {
    // The POSIX order of precedence; a variable set to nothing counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

std::string Language::currentCode() {
    if (!state().overrideCode.empty()) return state().overrideCode;
    return codeFromLocale(localeFromEnvironment());
}

int Language::currentValue() {
    const auto& codes = state().codes;
    // The match is exact and current codes are lowercase, so an uppercase entry in the list is
    // never found.
    auto found = std::find(codes.begin(), codes.end(), currentCode());
    return found == codes.end() ? state().defaultValue : static_cast<int>(found - codes.begin());
}

// Empty text removes the override; an invalid code returns false and leaves the old one in force.
bool Language::setOverrideCode(const std::string& code) {
    if (!code.empty() && !isValidCode(code)) return false;
    state().overrideCode = lowercase(code);
    return true;
}

void Language::setCodeList(std::vector<std::string> codes, int defaultValue) {
    state().codes = std::move(codes);
    state().defaultValue = defaultValue;
}

void Language::setDefaultValue(int value) { state().defaultValue = value; }

const std::vector<std::string>& Language::codeList() { return state().codes; }

void Language::reset() { state() = LanguageState{}; }

} // namespace platform
