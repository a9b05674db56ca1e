/*
 * Logs why a call-back was not set: a null target, or a member of another class.
 */
#include "platform/base/Selectors.h"

#include <string>
#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"

namespace platform {

void reportWrongSelectorTarget(const Ref* target, const char* kind) {
    if (!target) {
        Log::error(std::string(kind) + ": no target (null), no call-back set");
        return;
    }
    // Dereferencing the target yields its run-time class, so null had to be ruled out first.
    Log::error(std::string(kind) + ": the member belongs to another class than the target (" + demangledTypeName(typeid(*target)) +
               "), no call-back set");
}

} // namespace platform
