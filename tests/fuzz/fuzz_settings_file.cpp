// Fuzz target: the settings-file reader and writer on arbitrary bytes. Whatever the reader accepts,
// the writer must write back to a text the reader takes to the very same values, and writing that
// again must give the same text. Built and run by scripts/fuzz.
// sources: platform/src/storage/SettingsFile.cpp

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "storage/SettingsFile.h"

namespace {

using platform::SettingsFile;

bool storable(const SettingsFile::Value& value) {
    if (const float* number = std::get_if<float>(&value)) return std::isfinite(*number);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string fault;
    auto values = SettingsFile::read(text, fault);
    if (!values) {
        if (fault.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    for (const auto& [key, value] : *values)
        if (!storable(value)) __builtin_trap();

    const std::string written = SettingsFile::write(*values);
    std::string again;
    auto reread = SettingsFile::read(written, again);
    if (!reread) __builtin_trap();               // the store would set its own file aside
    if (*reread != *values) __builtin_trap();    // a value changed on its way through the file
    if (SettingsFile::write(*reread) != written) __builtin_trap();
    return 0;
}
