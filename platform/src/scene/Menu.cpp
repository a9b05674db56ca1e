/*
 * A layer of items of which one at a time can be pressed. A touch that begins on an item moves the
 * menu from Waiting to TrackingTouch; while the finger moves, the selection follows it, and
 * lifting it activates the item selected then. Cancelling or leaving the scene drops the selection
 * without activating. The menu holds its own reference to the selected item, so that item outlives
 * its removal from the children.
 */
#include "platform/scene/Menu.h"

#include "platform/base/Create.h"
#include "platform/runtime/Runtime.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/MenuItem.h"

namespace platform {

Menu* Menu::create() { return createAutoreleased<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithItems(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithItems(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{});
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithItems(items)) {
        menu->autorelease();
        return menu;
    }
    menu->release();
    return nullptr;
}

Menu::~Menu() {
    if (selectedItem_) selectedItem_->release();
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    const Size window = Runtime::winSize();
    // The menu's origin sits at the window's centre, and the align methods lay items out around
    // that origin.
    setPosition(window.width / 2, window.height / 2);
    for (MenuItem* item : items)
        if (item) addChild(item);
    return true;
}

// [SECTION] Layout

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starts at minus one padding because n items have n - 1 gaps. Widths 40 and 60 with padding 5
    // total 105, so x starts at -52.5 and the centres land at -32.5 and 22.5.
    float total = -padding;
    for (Node* child : children()) total += child->contentSize().width * child->scaleX() + padding;
    float x = -total / 2;
    for (Node* child : children()) {
        const float width = child->contentSize().width * child->scaleX();
        child->setPosition(x + width / 2, 0);
        x += width + padding;
    }
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(5); }

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float total = -padding;
    for (Node* child : children()) total += child->contentSize().height * child->scaleY() + padding;
    // Starts at the top and goes down, so the first child is the highest.
    float y = total / 2;
    for (Node* child : children()) {
        const float height = child->contentSize().height * child->scaleY();
        child->setPosition(0, y - height / 2);
        y -= height + padding;
    }
}

// [SECTION] Touches

void Menu::registerWithTouchDispatcher() {
    // Uses the menu's fixed priority and always swallows, whatever touch mode, priority or
    // swallowing is stored in the layer.
    Runtime::touchDispatcher().addTargetedDelegate(this, kMenuHandlerPriority, true);
}

bool Menu::canClaimTouch() const {
    // While one touch is tracked the state is not Waiting, so a second finger cannot claim the
    // menu.
    if (state_ != State::Waiting || !enabled_) return false;
    for (const Node* node = this; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const auto& items = children();
    // Topmost first: the last drawn.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Vec2 local = item->convertToNodeSpace(touch->location());
        const Size size = item->contentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::selectItem(MenuItem* item) {
    if (item == selectedItem_) return;
    MenuItem* previous = selectedItem_;
    // Stored before the callbacks, so selected() and unselected() already see the new selection.
    // The old item is released last, after its final call.
    selectedItem_ = item;
    if (item) {
        item->retain();
        item->selected();
    }
    if (previous) {
        previous->unselected();
        previous->release();
    }
}

bool Menu::touchBegan(Touch* touch) {
    if (!canClaimTouch()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    state_ = State::TrackingTouch;
    selectItem(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (state_ != State::TrackingTouch) return;
    // Null when the finger is off every item: the selection goes, but tracking continues, so
    // sliding back or onto another item selects again.
    selectItem(itemForTouch(touch));
}

void Menu::touchEnded(Touch* touch) {
    (void)touch;
    if (state_ != State::TrackingTouch) return;
    MenuItem* item = selectedItem_;
    // selectItem(nullptr) gives up the menu's reference, so this one keeps the item alive through
    // unselected() and activate().
    if (item) item->retain();
    selectItem(nullptr);
    // Back to Waiting before activate(), so whatever the item sets off finds the touch already
    // finished.
    state_ = State::Waiting;
    if (!item) return;
    // The finger was lifted over this item (the selection follows the finger).
    if (item->parent() == this) item->activate();
    item->release();
}

void Menu::touchCancelled(Touch* touch) {
    (void)touch;
    if (state_ != State::TrackingTouch) return;
    selectItem(nullptr);
    state_ = State::Waiting;
}

void Menu::onExit() {
    // Leaving in mid-touch must not keep an item looking pressed; a touchEnded() that still
    // arrives finds Waiting and does nothing.
    if (state_ == State::TrackingTouch) {
        selectItem(nullptr);
        state_ = State::Waiting;
    }
    Layer::onExit();
}

} // namespace platform
