#pragma once

#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/HostMethodTable.h"

namespace platform {

// A host for tests: it has exactly the methods the test adds, records every call they receive, and
// lets the test play the host calling native methods.
class RecordingHost final : public Host {
public:
    struct Call {
        HostMethodKind kind;
        std::string classPath;
        std::string method;
        std::string signature;
        HostObject instance;
        std::vector<HostArg> args;
    };

    // Gives the host a method; `answer` (optional) makes its return value.
    void addStatic(const std::string& classPath, const std::string& name, const std::string& signature,
                   HostMethod answer = {});
    void addInstance(const std::string& classPath, const std::string& name, const std::string& signature,
                     HostMethod answer = {});
    void removeMethod(HostMethodKind kind, const std::string& classPath, const std::string& name,
                      const std::string& signature);

    const HostMethod* findMethod(HostMethodKind kind, const std::string& classPath, const std::string& name,
                                 const std::string& signature) const override;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsTo(const std::string& method) const;
    void clearCalls() { calls_.clear(); }

    // The host calls a native method: queued on the bridge the host is installed in, run on its next
    // pump. Returns false (and queues nothing) when the host is in no bridge.
    bool callNative(std::string name, std::vector<std::string> args = {});

private:
    void add(HostMethodKind kind, const std::string& classPath, const std::string& name, const std::string& signature,
             HostMethod answer);

    HostMethodTable methods_;
    std::vector<Call> calls_;
};

} // namespace platform
