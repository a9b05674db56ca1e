#pragma once

#include <functional>

#include "platform/base/Selectors.h"
#include "platform/base/WeakRef.h"
#include "platform/scene/Node.h"

namespace platform {

// A tappable node inside a Menu. The menu selects it while a finger is on it and activates it when the
// finger is lifted over it; activation calls the call-back (target + selector, or a function) with the
// item as the sender. A disabled item ignores touches.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(Ref* target, SelectorMenu selector);
    static MenuItem* create(Callback callback);
    bool init() override;

    const char* kindName() const override { return "MenuItem"; }

    // The target is held the way every call-back holder holds one (Selectors.h): not owned (it is
    // usually the layer that owns the item), and not called once it has been freed.
    void setTarget(Ref* target, SelectorMenu selector);
    void setCallback(Callback callback);
    bool hasCallback() const;

    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The item's area in its parent's space (the menu's).
    Rect rect() const;

    // For factories and subclasses; a node lives on the heap and is freed by release().
    MenuItem() = default;

private:
    WeakRef<Ref> target_;
    SelectorMenu selector_ = nullptr;
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

} // namespace platform
