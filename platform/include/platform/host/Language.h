#pragma once

#include <string>
#include <vector>

namespace platform {

// The device's language. The code is two lowercase letters ("fr"): the override when one is set
// (--lang), else the locale of the environment (LC_ALL, then LC_MESSAGES, then LANG; "C", "POSIX"
// or no locale mean "en"). The value is the code's position (from 0) in the list the app installs;
// the platform has no list of its own. A code not in the list, or no list at all, gives the default
// value the app installs with the list (0 unless it says otherwise).
class Language {
public:
    static std::string currentCode();
    static int currentValue();

    // Sets the override (upper case is taken as lower case); false, and nothing changed, unless the
    // code is two ASCII letters. An empty code removes the override.
    static bool setOverrideCode(const std::string& code);
    static void setCodeList(std::vector<std::string> codes, int defaultValue = 0);
    static void setDefaultValue(int value);
    static const std::vector<std::string>& codeList();

    // "fr_FR.UTF-8" -> "fr", "pt-BR" -> "pt", "C" / "POSIX" / "" -> "en". A locale whose language
    // part is not two or three letters is taken as "en".
    static std::string codeFromLocale(const std::string& locale);
    // The locale the environment names: the first non-empty of LC_ALL, LC_MESSAGES and LANG.
    static std::string localeFromEnvironment();
    static bool isValidCode(const std::string& code);

    // No override, no list, default value 0 (tests).
    static void reset();
};

} // namespace platform
