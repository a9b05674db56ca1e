#pragma once

#include <initializer_list>
#include <vector>

#include "platform/scene/Layer.h"

namespace platform {

class MenuItem;

// Touch priority of menus: before ordinary handlers.
inline constexpr int kMenuHandlerPriority = -128;

// A window-sized node that passes taps to the menu items among its children. By default it sits at the
// centre of the window (its items at (0, 0) appear there) and registers as a targeted handler with
// priority -128 that swallows the touches it claims.
//
// A touch is claimed only when the menu is waiting (not tracking another touch), visible along with
// every ancestor, enabled, and a visible, enabled item lies under the finger. The item is selected at
// touch-down, unselected when the finger leaves it, selected again when it comes back, and activated
// when the finger is lifted over it.
class Menu : public Layer {
public:
    enum class State { Waiting, TrackingTouch };

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    ~Menu() override;
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    const char* kindName() const override { return "Menu"; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // A row centred on the menu's origin: item widths times scale X plus padding between; every y = 0.
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);
    // A column from the top, centred on the origin; every x = 0.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    State state() const { return state_; }
    MenuItem* selectedItem() const { return selectedItem_; }

    // For factories and subclasses; a node lives on the heap and is freed by release().
    Menu() = default;

protected:
    // The common touch-down check: waiting, enabled, visible with every ancestor.
    bool canClaimTouch() const;
    // The topmost visible, enabled item under the touch, nullptr when none.
    MenuItem* itemForTouch(const Touch* touch) const;
    // Moves the selection to the item (nullptr: none), unselecting the previous one. Nothing happens
    // when the item is already the selected one.
    void selectItem(MenuItem* item);
    void setState(State state) { state_ = state; }

private:
    State state_ = State::Waiting;
    MenuItem* selectedItem_ = nullptr;  // retained while selected
    bool enabled_ = true;
};

} // namespace platform
