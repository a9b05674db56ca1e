/*
 * Carries calls both ways between the app and its host. Calls to the host are checked against
 * their JNI signature, looked up in the host's methods, recorded as an event and run at once, and
 * the result is checked against the return type. Calls from the host are queued under a lock and
 * run later, when pumpNativeCalls looks up the registered function for each.
 */
#include "platform/host/HostBridge.h"

#include "platform/base/EventLog.h"
#include "platform/base/Log.h"
#include "platform/host/JniSignature.h"

namespace platform {

namespace {

nlohmann::json argumentsJson(const std::vector<HostArg>& args) {
    // Starts as an array, so that a call without arguments is logged as [] and not as null.
    nlohmann::json list = nlohmann::json::array();
    for (const HostArg& arg : args) list.push_back(arg.toJson());
    return list;
}

const char* kindName(HostArg::Kind kind) {
    switch (kind) {
        case HostArg::Kind::Text: return "text";
        case HostArg::Kind::Integer: return "an int";
        case HostArg::Kind::Boolean: return "a boolean";
    }
    return "?";
}

// "" when the arguments fit the signature's parameters, else a sentence saying what does not.
std::string argumentProblem(const JniSignature& signature, const std::vector<HostArg>& args) {
    // The counts are compared first, so that the loop can index both lists with the same i.
    const auto& parameters = signature.parameters();
    if (args.size() != parameters.size())
        return "its signature takes " + std::to_string(parameters.size()) + " argument(s) but " +
               std::to_string(args.size()) + " were given";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!parameters[i].accepts(args[i].kind()))
            return "argument " + std::to_string(i + 1) + " is " + kindName(args[i].kind()) + " but the signature wants " +
                   parameters[i].describe() + " (only String, int and boolean can be passed)";
    }
    return "";
}

// The signature follows the method directly: "a/B", "run" and "(I)V" give "a/B.run(I)V". Overloads
// thus have names of their own, also as keys of the warnings given once.
std::string callName(const std::string& classPath, const std::string& method, const std::string& signature) {
    return classPath + "." + method + signature;
}

} // namespace

HostBridge& HostBridge::shared() {
    static HostBridge bridge;
    return bridge;
}

// The old host lets go of the bridge before the assignment destroys it; the new one gets the
// bridge once it is in place. Null just removes the host.
void HostBridge::setHost(std::unique_ptr<Host> host) {
    if (host_) host_->setBridge(nullptr);
    host_ = std::move(host);
    if (host_) host_->setBridge(this);
}

HostCallResult HostBridge::callStatic(const std::string& classPath, const std::string& method,
                                      const std::string& signature, const std::vector<HostArg>& args) {
    return invoke(HostMethodKind::Static, classPath, HostObject{}, method, signature, args);
}

HostCallResult HostBridge::callInstance(const HostObject& object, const std::string& method,
                                        const std::string& signature, const std::vector<HostArg>& args) {
    return invoke(HostMethodKind::Instance, object.classPath, object, method, signature, args);
}

// The common path of both kinds of call. A bad signature or unfitting arguments give Refused; no
// host, a null object or an unknown method gives NotFound. In these cases nothing runs.
HostCallResult HostBridge::invoke(HostMethodKind kind, const std::string& classPath, const HostObject& object,
                                  const std::string& method, const std::string& signature,
                                  const std::vector<HostArg>& args) {
    auto parsed = JniSignature::parse(signature);
    // A failed parse always leaves a problem text, so the return on a problem below also protects
    // the later use of parsed.
    std::string problem = parsed ? argumentProblem(*parsed, args) : "its type signature is malformed";
    const bool nullObject = kind == HostMethodKind::Instance && object.isNull();
    const HostMethod* found = nullptr;
    if (problem.empty() && host_ && !nullObject) found = host_->findMethod(kind, classPath, method, signature);
    // Emitted before the early returns, so that refused and unknown calls are recorded too, with
    // found as false.
    EventLog::shared().emit("host", {{"class", classPath},
                                     {"method", method},
                                     {"signature", signature},
                                     {"args", argumentsJson(args)},
                                     {"found", found != nullptr}});
    const std::string name = callName(classPath, method, signature);
    if (!problem.empty()) {
        Log::warnOnce("host:" + name, "host bridge: the call " + name + " is not made: " + problem);
        return {HostCallResult::Status::Refused, {}};
    }
    if (!found) {
        Log::debug("host bridge: the host has no " + name + (nullObject ? " (null object)" : ""));
        return {HostCallResult::Status::NotFound, {}};
    }
    HostMethod run = *found;  // a copy: the method may change the host's table while it runs
    HostValue value = run(HostCall{*this, kind, classPath, method, signature, object, args});
    // The method has already run, so the status stays Called; only the unfitting value is replaced
    // by none.
    if (!parsed->returnType().fits(value)) {
        Log::warnOnce("host-return:" + name, "host bridge: the host's " + name +
                                                 " returned a value that does not fit its signature; ignored");
        value = HostValue();
    }
    return {HostCallResult::Status::Called, std::move(value)};
}

// Registering a name again replaces its function, and an empty function removes the name. So a
// stored function can be called without a test.
void HostBridge::registerNative(const std::string& name, NativeFunction function) {
    if (function)
        natives_[name] = std::move(function);
    else
        natives_.erase(name);
}

void HostBridge::unregisterNative(const std::string& name) { natives_.erase(name); }

bool HostBridge::hasNative(const std::string& name) const { return natives_.count(name) > 0; }

std::vector<std::string> HostBridge::nativeNames() const {
    std::vector<std::string> names;
    for (const auto& entry : natives_) names.push_back(entry.first);
    return names;
}

// Only adds to the queue, under the lock; the native function runs in a later pumpNativeCalls, on
// the thread that calls it.
void HostBridge::queueNativeCall(std::string name, std::vector<std::string> args) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(NativeCall{std::move(name), std::move(args)});
}

// Runs the waiting calls in the order they were queued and returns how many ran, not counting
// those dropped for want of a registered function.
std::size_t HostBridge::pumpNativeCalls() {
    std::vector<NativeCall> calls;
    {
        std::lock_guard lock(queueMutex_);
        // The queue is emptied in one swap and the lock released before anything runs. A native
        // may therefore queue calls without a deadlock; they wait for the next pump.
        calls.swap(queue_);
    }
    std::size_t ran = 0;
    for (const NativeCall& call : calls) {
        auto found = natives_.find(call.name);
        if (found == natives_.end()) {
            Log::warnOnce("native:" + call.name, "host bridge: the host called the native method \"" + call.name +
                                                     "\", which the app has not registered; the call is dropped");
            continue;
        }
        NativeFunction function = found->second;  // a copy: it may (un)register natives while it runs
        Log::debug("host bridge: the host calls native " + call.name);
        function(call);
        ++ran;
    }
    return ran;
}

std::size_t HostBridge::pendingNativeCalls() const {
    std::lock_guard lock(queueMutex_);
    return queue_.size();
}

void HostBridge::reset() {
    // Goes through setHost, so that the host is told to let go of the bridge.
    setHost(nullptr);
    natives_.clear();
    std::lock_guard lock(queueMutex_);
    queue_.clear();
}

} // namespace platform
