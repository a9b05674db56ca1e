#pragma once

#include <string>

#include "platform/host/HostCall.h"

namespace platform {

// The other side of the host bridge: the application that hosts the native code (the Android
// activity and its Java classes on a phone; DesktopHost on a desktop; RecordingHost in tests).
class Host {
public:
    virtual ~Host() = default;

    // The method the host has under this class path, name and signature; nullptr when it lacks it.
    virtual const HostMethod* findMethod(HostMethodKind kind, const std::string& classPath, const std::string& name,
                                         const std::string& signature) const = 0;

    // The bridge the host is installed in (set by HostBridge::setHost); nullptr when none.
    HostBridge* bridge() const { return bridge_; }
    void setBridge(HostBridge* bridge) { bridge_ = bridge; }

private:
    HostBridge* bridge_ = nullptr;
};

} // namespace platform
