#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/HostArg.h"
#include "platform/host/HostValue.h"
#include "platform/host/NativeCall.h"

namespace platform {

// What became of a call to the host.
struct HostCallResult {
    enum class Status {
        Called,    // the host has the method and ran it
        NotFound,  // the host lacks it (or there is no host, or the object was null): skipped
        Refused,   // the caller's mistake: a malformed signature or arguments that do not match it
    };
    Status status = Status::NotFound;
    HostValue value;  // what the method returned (nothing unless Called)

    bool found() const { return status == Status::Called; }
    const HostObject* object() const { return value.object(); }
};

// The one way between the native code and its host, in both directions.
//
// Native to host: methods are looked up by class path, name and JVM type signature; a method the
// host lacks is skipped silently. Arguments are text, int or boolean and must match the signature
// (a mismatch, or a malformed signature, is refused with one warning and not called). Every call
// writes a "host" event (class, method, signature, args, found).
//
// Host to native: the app registers its native functions by name; the host's calls are queued
// (from any thread) and run on the main thread by pumpNativeCalls(), which the frame loop calls once
// a frame, before it delivers input.
class HostBridge {
public:
    static HostBridge& shared();
    HostBridge() = default;
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;

    // Installs the host (nullptr: none; every call is then not found).
    void setHost(std::unique_ptr<Host> host);
    Host* host() const { return host_.get(); }

    // [Native to host]
    HostCallResult callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                              const std::vector<HostArg>& args = {});
    // An instance method of an object the host returned (looked up by the object's class path).
    HostCallResult callInstance(const HostObject& object, const std::string& method, const std::string& signature,
                                const std::vector<HostArg>& args = {});

    // [Host to native]
    // Registers (or replaces) the function the host reaches under `name`.
    void registerNative(const std::string& name, NativeFunction function);
    void unregisterNative(const std::string& name);
    bool hasNative(const std::string& name) const;
    // The registered names, in order.
    std::vector<std::string> nativeNames() const;
    // The host calls a native method. Safe from any thread; runs on the next pump.
    void queueNativeCall(std::string name, std::vector<std::string> args = {});
    // Runs, in order, the calls queued before this pump began (a call queued while it runs waits for
    // the next pump). A name nobody registered is dropped with one warning. Returns how many ran.
    std::size_t pumpNativeCalls();
    std::size_t pendingNativeCalls() const;

    // Drops host, native functions and queued calls (tests).
    void reset();

private:
    HostCallResult invoke(HostMethodKind kind, const std::string& classPath, const HostObject& object,
                          const std::string& method, const std::string& signature, const std::vector<HostArg>& args);

    std::unique_ptr<Host> host_;
    std::map<std::string, NativeFunction> natives_;
    mutable std::mutex queueMutex_;
    std::vector<NativeCall> queue_;
};

} // namespace platform
