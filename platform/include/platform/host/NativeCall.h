#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A call from the host to one of the app's native functions. Arguments arrive as text, as a Java
// String would; the function reads them with arg() and numberArg(), which never fail.
struct NativeCall {
    std::string name;
    std::vector<std::string> args;

    // The argument at `index`, or "" when there are fewer.
    const std::string& arg(std::size_t index) const;
    // The argument as a finite decimal number ("89", " -2.5 "); nothing when absent or not a number.
    std::optional<double> numberArg(std::size_t index) const;
};

using NativeFunction = std::function<void(const NativeCall&)>;

} // namespace platform
