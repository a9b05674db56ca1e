#pragma once

#include <array>
#include <string_view>

// The app's list of two-letter language codes. The platform's current-language query answers with
// the position of the device's code in this list (counted from 0), or with the position of "en"
// when the code is not in it. The app installs the list into the platform at launch.
class LanguageList {
public:
    static constexpr std::size_t kCount = 55;
    // The language value of "en"; also what launch tells the host.
    static constexpr int kEnglishValue = 13;

    static const std::array<const char*, kCount>& codes();
    // The position of the code in the list; kEnglishValue when it is not there.
    static int valueOf(std::string_view code);
    // Hands the list to the platform's language query.
    static void install();
};
