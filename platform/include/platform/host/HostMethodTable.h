#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/host/HostCall.h"

namespace platform {

// Host methods by kind, class path, name and signature: the lookup a host back end answers with.
class HostMethodTable {
public:
    // Adds (or replaces) a method.
    void add(HostMethodKind kind, std::string classPath, std::string name, std::string signature, HostMethod method);
    void remove(HostMethodKind kind, const std::string& classPath, const std::string& name,
                const std::string& signature);
    const HostMethod* find(HostMethodKind kind, const std::string& classPath, const std::string& name,
                           const std::string& signature) const;
    std::size_t size() const { return methods_.size(); }

private:
    using Key = std::tuple<HostMethodKind, std::string, std::string, std::string>;
    std::map<Key, HostMethod> methods_;
};

} // namespace platform
