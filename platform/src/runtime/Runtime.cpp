/*
 * Keeps the one set of services the whole program shares and hands them out by reference. When a
 * service is missing, the installer hook gets a chance to call install(); if the service is still
 * missing, the program logs which one and aborts. The renderer is the exception: it may be absent,
 * and callers get null.
 */
#include "platform/runtime/Runtime.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/base/Log.h"

namespace platform {
namespace {

void (*installerHook)() = nullptr;

[[noreturn]] void missing(const char* service) {
    Log::error(std::string("Runtime: no ") + service + " installed (no director was made)");
    std::abort();
}

} // namespace

Runtime::Services& Runtime::installed() {
    // Never destroyed: nodes freed during the program's exit still reach their scheduler.
    static Services* services = new Services();
    return *services;
}

// Replaces the whole set, so services left out of the new one are not carried over.
void Runtime::install(Services services) { installed() = std::move(services); }

void Runtime::setInstaller(void (*installer)()) { installerHook = installer; }

template <class Service>
Service& Runtime::service(Service* Services::*member, const char* name) {
    if (!(installed().*member) && installerHook) installerHook();
    // Read again, since the hook may have just installed it.
    Service* found = installed().*member;
    if (!found) missing(name);
    return *found;
}

Scheduler& Runtime::scheduler() { return service(&Services::scheduler, "scheduler"); }

ActionRunner& Runtime::actionRunner() { return service(&Services::actionRunner, "action runner"); }

TouchDispatcher& Runtime::touchDispatcher() { return service(&Services::touchDispatcher, "touch dispatcher"); }

BackKeyDispatcher& Runtime::backKeyDispatcher() { return service(&Services::backKeyDispatcher, "Back-key dispatcher"); }

Size Runtime::winSize() {
    if (!installed().winSize && installerHook) installerHook();
    if (!installed().winSize) missing("window size");
    return installed().winSize();
}

// Does not run the installer hook.
Renderer* Runtime::renderer() { return installed().renderer ? installed().renderer() : nullptr; }

} // namespace platform
