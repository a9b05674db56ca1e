#pragma once

#include <string>

#include "platform/scene/MenuItem.h"

namespace platform {

// A menu item showing pictures: the normal one, the selected one while a finger is on it, and the
// disabled one (if given) while disabled. The pictures are child nodes (sprites) at the item's origin;
// the item's content size is the normal picture's.
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create();
    // Files through the texture cache; a missing file gives an empty picture. "" for no picture.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Ref* target, SelectorMenu selector);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Ref* target, SelectorMenu selector);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback);
    // From nodes (usually sprites); any of them may be nullptr except the normal one.
    static MenuItemImage* createWithNodes(Node* normal, Node* selected, Node* disabled = nullptr);
    bool init() override;
    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                       const std::string& disabledFile);
    bool initWithNodes(Node* normal, Node* selected, Node* disabled);

    // Replace one picture (the previous one is removed).
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selected_; }
    Node* disabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // For factories and subclasses; a node lives on the heap and is freed by release().
    MenuItemImage() = default;

private:
    void replaceImage(Node*& slot, Node* image, int tag);
    void updateImagesVisibility();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

} // namespace platform
