/*
 * Gives a node a press action, either a stored callback or a method on a target object, and runs
 * it from activate(). The selected and enabled flags are plain state here, and of the two only the
 * enabled flag gates activate(). The callback wins when both kinds of action are set.
 */
#include "platform/scene/MenuItem.h"

#include "platform/base/Create.h"
#include "platform/base/RefPtr.h"

namespace platform {

MenuItem* MenuItem::create() { return createAutoreleased<MenuItem>(); }

MenuItem* MenuItem::create(Ref* target, SelectorMenu selector) {
    MenuItem* item = create();
    if (item) item->setTarget(target, selector);
    return item;
}

MenuItem* MenuItem::create(Callback callback) {
    MenuItem* item = create();
    if (item) item->setCallback(std::move(callback));
    return item;
}

bool MenuItem::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void MenuItem::setTarget(Ref* target, SelectorMenu selector) {
    target_ = target;
    selector_ = selector;
}

void MenuItem::setCallback(Callback callback) { callback_ = std::move(callback); }

bool MenuItem::hasCallback() const { return callback_ || (target_ && selector_); }

void MenuItem::activate() {
    if (!enabled_) return;
    // The call-back may remove the item (and free it): hold it until the call-back returns.
    retain();
    if (callback_) {
        // Called through a copy, so a callback that replaces callback_ on this item does not
        // destroy the function while it runs.
        Callback callback = callback_;
        callback(this);
    } else if (selector_) {
        // The strong reference keeps the target alive during the call; a null target skips it.
        RefPtr<Ref> target(target_.get());
        if (target) (target.get()->*selector_)(this);
    }
    release();
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

Rect MenuItem::rect() const { return boundingBox(); }

} // namespace platform
