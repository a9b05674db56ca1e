/*
 * Turns a call argument into the JSON value of its kind, or null for an unknown kind.
 */
#include "platform/host/HostArg.h"

namespace platform {

nlohmann::json HostArg::toJson() const {
    switch (kind()) {
        case Kind::Text: return text();
        case Kind::Integer: return integer();
        case Kind::Boolean: return boolean();
    }
    return nullptr;
}

} // namespace platform
