#pragma once

#include <functional>

#include "platform/base/Selectors.h"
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

    // The target is not retained (it is the scene's layer, which outlives its items).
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
    Ref* target_ = nullptr;
    SelectorMenu selector_ = nullptr;
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

} // namespace platform
