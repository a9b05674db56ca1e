#pragma once

#include <cstdint>
#include <string>

namespace platform {

// An object the host handed back (the activity from getInstance/getAd): its class path, by which
// its instance methods are looked up, and a handle the host chooses. No class path: a null object.
struct HostObject {
    std::string classPath;
    std::uint64_t handle = 0;

    bool isNull() const { return classPath.empty(); }
    bool operator==(const HostObject&) const = default;
};

} // namespace platform
