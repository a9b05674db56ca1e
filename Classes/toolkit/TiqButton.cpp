#include "TiqButton.h"

#include "TiqArray.h"
#include "platform/base/Log.h"

TiqButton* TiqButton::createWithItemList(const std::vector<platform::MenuItem*>& items) {
    auto* menu = new TiqButton();
    if (!menu->initWithItems(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

TiqButton* TiqButton::btnAddFirstItem(platform::MenuItem* item, platform::Node* parent,
                                      const platform::Vec2* position) {
    std::vector<platform::MenuItem*> items;
    if (item) items.push_back(item);
    TiqButton* menu = createWithItemList(items);
    if (!menu) return nullptr;
    if (position) menu->setPosition(*position);
    if (parent)
        parent->addChild(menu, 0);
    else
        platform::Log::warning("TiqButton::btnAdd: no parent (null), the menu is left without one");
    return menu;
}

TiqButton* TiqButton::btnAddWithArray(TiqArray* items) {
    std::vector<platform::MenuItem*> list;
    for (unsigned i = 0; items && i < items->fetchObjectCount(); ++i) {
        if (auto* item = items->fetchObjectAs<platform::MenuItem>(i))
            list.push_back(item);
        else
            platform::Log::warning("TiqButton::btnAddWithArray: object " + std::to_string(i) +
                                   " is not a menu item, skipped");
    }
    return createWithItemList(list);
}

void TiqButton::applyEnabled(bool enabled) { setEnabled(enabled); }

bool TiqButton::fetchEnable() const { return isEnabled(); }

void TiqButton::applyTouchEnabled(bool enabled) { setTouchEnabled(enabled); }

bool TiqButton::fetchTouchEnable() const { return isTouchEnabled(); }

void TiqButton::alignItemsHorizontallyWithPadding(float padding) {
    const auto& items = children();
    if (items.empty()) return;
    float total = padding * static_cast<float>(items.size() - 1);
    for (const platform::Node* item : items) total += item->contentSize().width * item->scaleX();
    float x = -total / 2;
    for (platform::Node* item : items) {
        float width = item->contentSize().width * item->scaleX();
        item->setPosition(x + width / 2, 0);
        x += width + padding;
    }
}

void TiqButton::alignItemsVerticallyWithPadding(float padding) {
    const auto& items = children();
    if (items.empty()) return;
    float total = padding * static_cast<float>(items.size() - 1);
    for (const platform::Node* item : items) total += item->contentSize().height * item->scaleY();
    float y = total / 2;
    for (platform::Node* item : items) {
        float height = item->contentSize().height * item->scaleY();
        item->setPosition(0, y - height / 2);
        y -= height + padding;
    }
}
