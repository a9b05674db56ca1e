/*
 * Registers answers for static and instance host methods and logs each call before answering it.
 * Both add functions end in add, which wraps the given answer in a lambda and stores it in
 * methods_; findMethod hands out that wrapper, so running it appends to calls_, which callsTo
 * later filters. callNative goes the other way and queues a call on the bridge.
 */
#include "platform/host/RecordingHost.h"

#include "platform/host/HostBridge.h"

namespace platform {

void RecordingHost::addStatic(const std::string& classPath, const std::string& name, const std::string& signature,
                              HostMethod answer) {
    add(HostMethodKind::Static, classPath, name, signature, std::move(answer));
}

void RecordingHost::addInstance(const std::string& classPath, const std::string& name, const std::string& signature,
                                HostMethod answer) {
    add(HostMethodKind::Instance, classPath, name, signature, std::move(answer));
}

void RecordingHost::add(HostMethodKind kind, const std::string& classPath, const std::string& name,
                        const std::string& signature, HostMethod answer) {
    // The wrapper holds `this`, so a copy of it must not run after the host is gone. Logging comes
    // first, so a call counts even if its answer throws; an empty answer yields a default
    // HostValue.
    methods_.add(kind, classPath, name, signature, [this, answer = std::move(answer)](const HostCall& call) {
        calls_.push_back(Call{call.kind, call.classPath, call.method, call.signature, call.instance, call.args});
        return answer ? answer(call) : HostValue();
    });
}

void RecordingHost::removeMethod(HostMethodKind kind, const std::string& classPath, const std::string& name,
                                 const std::string& signature) {
    methods_.remove(kind, classPath, name, signature);
}

const HostMethod* RecordingHost::findMethod(HostMethodKind kind, const std::string& classPath, const std::string& name,
                                            const std::string& signature) const {
    return methods_.find(kind, classPath, name, signature);
}

// Compares the method name alone, so calls to different classes or signatures come back together,
// in call order.
std::vector<RecordingHost::Call> RecordingHost::callsTo(const std::string& method) const {
    std::vector<Call> matching;
    for (const Call& call : calls_)
        if (call.method == method) matching.push_back(call);
    return matching;
}

bool RecordingHost::callNative(std::string name, std::vector<std::string> args) {
    // Without a bridge nothing is queued, and false tells the caller so.
    if (!bridge()) return false;
    bridge()->queueNativeCall(std::move(name), std::move(args));
    return true;
}

} // namespace platform
