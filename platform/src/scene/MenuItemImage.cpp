/*
 * Builds a menu item out of up to three child nodes, for the normal, selected and disabled looks,
 * and shows at most one of them at a time. The file variants turn names into sprites and join the
 * node variant in initWithNodes, which passes each picture to its setter. The setters swap the
 * child through replaceImage and then recompute visibility, as do the overridden state changes.
 * The normal picture alone decides the content size.
 */
#include "platform/scene/MenuItemImage.h"

#include "platform/base/Create.h"
#include "platform/scene/Sprite.h"

namespace platform {

namespace {
// Tags of the pictures among the item's children, so the dump and tests can tell them apart.
constexpr int kNormalTag = 1;
constexpr int kSelectedTag = 2;
constexpr int kDisabledTag = 3;

// An empty name leaves the slot null, and the normal picture then stands in for that look.
Node* spriteFor(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

// Settles the reference that new gave: on success the autorelease pool takes it over, on failure
// it is dropped here.
MenuItemImage* finish(MenuItemImage* item, bool ok) {
    if (ok) {
        item->autorelease();
        return item;
    }
    item->release();
    return nullptr;
}
} // namespace

MenuItemImage* MenuItemImage::create() { return createAutoreleased<MenuItemImage>(); }

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile) {
    return create(normalFile, selectedFile, std::string());
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Ref* target, SelectorMenu selector) {
    return create(normalFile, selectedFile, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile) {
    auto* item = new MenuItemImage();
    return finish(item, item->initWithFiles(normalFile, selectedFile, disabledFile));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target, SelectorMenu selector) {
    MenuItemImage* item = create(normalFile, selectedFile, disabledFile);
    if (item) item->setTarget(target, selector);
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    MenuItemImage* item = create(normalFile, selectedFile, std::string());
    if (item) item->setCallback(std::move(callback));
    return item;
}

MenuItemImage* MenuItemImage::createWithNodes(Node* normal, Node* selected, Node* disabled) {
    auto* item = new MenuItemImage();
    return finish(item, item->initWithNodes(normal, selected, disabled));
}

bool MenuItemImage::init() { return initWithNodes(nullptr, nullptr, nullptr); }

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile) {
    // A missing normal file still gives an (empty) picture, so the item exists and shows nothing.
    return initWithNodes(Sprite::create(normalFile), spriteFor(selectedFile), spriteFor(disabledFile));
}

bool MenuItemImage::initWithNodes(Node* normal, Node* selected, Node* disabled) {
    if (!MenuItem::init()) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slot is passed by reference, so the swap lands in normal_, selected_ or disabled_ itself. It
// holds a bare pointer; the reference taken by addChild keeps the picture alive.
void MenuItemImage::replaceImage(Node*& slot, Node* image, int tag) {
    // Setting the same picture again must stop here, because removing it first could free it
    // before it is added back.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (!image) return;
    // Puts the picture's own origin on the item's origin, so an unscaled normal picture of 80 by
    // 30 covers exactly the content size taken from it.
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    addChild(image, 0, tag);
}

void MenuItemImage::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    // Changing the size also moves the anchor in points, so the item stays centred on its
    // position.
    setContentSize(normal_ ? normal_->contentSize() : Size());
    updateImagesVisibility();
}

void MenuItemImage::setSelectedImage(Node* image) {
    replaceImage(selected_, image, kSelectedTag);
    updateImagesVisibility();
}

void MenuItemImage::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, kDisabledTag);
    updateImagesVisibility();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemImage::updateImagesVisibility() {
    // Exactly one picture shows: disabled (if any) while disabled, selected (if any) while selected,
    // the normal one otherwise.
    Node* shown = normal_;
    // Without a disabled picture a disabled item shows the normal one, even while selected, since
    // the second test asks for an enabled item.
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    // If shown is null, the pictures that do exist are hidden.
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

} // namespace platform
