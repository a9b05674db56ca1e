#pragma once

#include <string>

#include "TiqVisualOps.h"
#include "platform/base/Selectors.h"
#include "platform/scene/MenuItemImage.h"

// A tappable picture: an image menu item (normal, selected and optionally disabled pictures and a tap
// call-back). It receives taps only inside a TiqButton or one of the toolkit's touch menus.
class TiqButtonImage : public TiqVisualOps<platform::MenuItemImage> {
public:
    // Shows the normal picture, and the selected one while a finger is on it; no call-back.
    static TiqButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile);
    // On a tap (finger lifted inside the item) target's call-back runs with the item as argument. A
    // member of another class than the target's sets no call-back; the item does not own its target.
    static TiqButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                    platform::Ref* target, platform::SelectorMenu callback);
    template <class M>
    static TiqButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                    platform::Ref* target, void (M::*callback)(platform::Ref*)) {
        return imageAdd(normalFile, selectedFile, target, platform::menuSelectorFor(target, callback));
    }
    // With a picture for the disabled state; null when the item cannot be built.
    static TiqButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                    const std::string& disabledFile);
    static TiqButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                    const std::string& disabledFile, platform::Ref* target,
                                    platform::SelectorMenu callback);
    template <class M>
    static TiqButtonImage* imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                    const std::string& disabledFile, platform::Ref* target,
                                    void (M::*callback)(platform::Ref*)) {
        return imageAdd(normalFile, selectedFile, disabledFile, target, platform::menuSelectorFor(target, callback));
    }

    // Replace the normal / selected picture by a new sprite made from the file.
    void changeNormalImage(const std::string& file);
    void changeSelectedImage(const std::string& file);
    // A disabled item ignores taps and shows its disabled picture if it has one.
    void applyEnabled(bool enabled);
    bool fetchEnable() const;
    // Colour; each value is converted to an unsigned integer and its low 8 bits are used.
    void applyColor(float r, float g, float b);
    // The visibility itself: true when the item is VISIBLE (unlike TiqImage::fetchHidden).
    bool fetchHidden() const { return isVisible(); }

    // A tappable picture has no rotation operations (its menu turns instead).
    void applyRotation(float degrees) = delete;
    float fetchRotation() const = delete;
};
