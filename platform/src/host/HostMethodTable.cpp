/*
 * Stores host methods under their kind, class path, name and signature together, so overloads, or
 * a static and an instance method of one name, stay apart.
 */
#include "platform/host/HostMethodTable.h"

namespace platform {

void HostMethodTable::add(HostMethodKind kind, std::string classPath, std::string name, std::string signature,
                          HostMethod method) {
    // Adding under a key already in use replaces the earlier method.
    methods_[Key{kind, std::move(classPath), std::move(name), std::move(signature)}] = std::move(method);
}

void HostMethodTable::remove(HostMethodKind kind, const std::string& classPath, const std::string& name,
                             const std::string& signature) {
    methods_.erase(Key{kind, classPath, name, signature});
}

// The pointer is to the table's own entry and must not be used once that entry is removed; null
// means no exact match.
const HostMethod* HostMethodTable::find(HostMethodKind kind, const std::string& classPath, const std::string& name,
                                        const std::string& signature) const {
    auto found = methods_.find(Key{kind, classPath, name, signature});
    return found == methods_.end() ? nullptr : &found->second;
}

} // namespace platform
