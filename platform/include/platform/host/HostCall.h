#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host/HostArg.h"
#include "platform/host/HostObject.h"
#include "platform/host/HostValue.h"

namespace platform {

class HostBridge;

enum class HostMethodKind { Static, Instance };

// A call as a host method receives it. `bridge` is the bridge that made the call: a host answers
// back through it (bridge.queueNativeCall), as a Java host calls the app's native methods.
struct HostCall {
    HostBridge& bridge;
    HostMethodKind kind;
    std::string classPath;
    std::string method;
    std::string signature;
    HostObject instance;  // the object an instance method is called on; null for a static call
    std::vector<HostArg> args;
};

// A method of the host. What it returns must fit the signature's return type.
using HostMethod = std::function<HostValue(const HostCall&)>;

} // namespace platform
