#pragma once

#include <functional>

#include "platform/base/Geometry.h"

namespace platform {

class ActionRunner;
class BackKeyDispatcher;
class Renderer;
class Scheduler;
class TouchDispatcher;

// The services nodes reach while they run: timers, actions, touch and Back-key dispatch, and the
// size of the window in points. The director owns them and installs them here when it is made, so
// the scene and action modules never include the director. Asking before anything is installed is a
// programming error: the accessors stop the program with a message instead of handing out nullptr.
class Runtime {
public:
    struct Services {
        Scheduler* scheduler = nullptr;
        ActionRunner* actionRunner = nullptr;
        TouchDispatcher* touchDispatcher = nullptr;
        BackKeyDispatcher* backKeyDispatcher = nullptr;
        std::function<Size()> winSize;
        // The renderer that shows the frames; nullptr while there is none.
        std::function<Renderer*()> renderer;
    };

    // Replaces the installed services (the director calls it once, when it is made).
    static void install(Services services);
    // Calls the hook when a service is asked for and none is installed yet: the program makes its
    // director there (set by the director's module, so that a node made before the director works).
    static void setInstaller(void (*installer)());

    static Scheduler& scheduler();
    static ActionRunner& actionRunner();
    static TouchDispatcher& touchDispatcher();
    static BackKeyDispatcher& backKeyDispatcher();
    static Size winSize();
    // The renderer that shows the frames, or nullptr (none yet, or no director made).
    static Renderer* renderer();

private:
    static Services& installed();
    template <class Service>
    static Service& service(Service* Services::*member, const char* name);
};

} // namespace platform
