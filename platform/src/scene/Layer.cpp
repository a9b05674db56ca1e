/*
 * A node the size of the window that can listen for touches and the Back key. The enabled flags
 * hold what the owner asked for; the registered flags hold what the dispatchers currently know.
 * Setters act at once on a running layer and otherwise only store the wish, which onEnter()
 * carries out. Leaving the scene unregisters but keeps the wish, so a layer that enters again
 * listens again.
 */
#include "platform/scene/Layer.h"

#include "platform/base/Create.h"
#include "platform/runtime/Runtime.h"
#include "platform/input/BackKeyDispatcher.h"
#include "platform/input/TouchDispatcher.h"

namespace platform {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

// The flags also keep a layer that never registered from asking Runtime for a dispatcher, which
// aborts the program when there is none.
Layer::~Layer() {
    // Normally done on exit; a layer freed while registered must not be called afterwards.
    if (touchRegistered_) Runtime::touchDispatcher().removeDelegate(this);
    if (keypadRegistered_) Runtime::backKeyDispatcher().removeDelegate(this);
}

bool Layer::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Runtime::winSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
        // Set by the caller, not in registerWithTouchDispatcher(), because Menu has its own
        // version of that method, which leaves the flag alone.
        touchRegistered_ = true;
    } else {
        unregisterTouches();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    registerTouchesAgain();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    // Standard delegates are registered without a swallow setting, so in that mode the new value
    // only waits for a change of mode.
    if (touchMode_ == TouchMode::OneByOne) registerTouchesAgain();
}

// A registered layer registers again in its new role.
void Layer::registerTouchesAgain() {
    if (!touchEnabled_ || !isRunning()) return;
    unregisterTouches();
    registerWithTouchDispatcher();
    touchRegistered_ = true;
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    // A registered layer is moved in place; otherwise the stored priority is used at the next
    // registration.
    if (touchRegistered_) Runtime::touchDispatcher().setPriority(priority, this);
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = &Runtime::touchDispatcher();
    if (touchMode_ == TouchMode::OneByOne)
        dispatcher->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    else
        dispatcher->addStandardDelegate(this, touchPriority_);
}

void Layer::unregisterTouches() {
    Runtime::touchDispatcher().removeDelegate(this);
    touchRegistered_ = false;
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerKeypad();
    else
        unregisterKeypad();
}

void Layer::registerKeypad() {
    Runtime::backKeyDispatcher().addDelegate(this);
    keypadRegistered_ = true;
}

void Layer::unregisterKeypad() {
    Runtime::backKeyDispatcher().removeDelegate(this);
    keypadRegistered_ = false;
}

void Layer::onEnter() {
    if (touchEnabled_ && !touchRegistered_) {
        registerWithTouchDispatcher();
        touchRegistered_ = true;
    }
    if (keypadEnabled_ && !keypadRegistered_) registerKeypad();
    Node::onEnter();
}

void Layer::onExitTransitionDidStart() {
    // The Back key is given up as soon as the exit transition starts, while touches stay
    // registered until onExit(). The cleared flag makes onExit() skip the second removal.
    if (keypadRegistered_) unregisterKeypad();
    Node::onExitTransitionDidStart();
}

void Layer::onExit() {
    if (touchRegistered_) unregisterTouches();
    if (keypadRegistered_) unregisterKeypad();
    Node::onExit();
}

} // namespace platform
