/*
 * Builds tappable pictures from image files and lets their pictures, colour and enabled state be
 * changed later. The imageAdd overloads differ only in what they leave out: all of them go through
 * makeItem, which loads the pictures, attaches the call-back and autoreleases the item.
 */
#include "TiqButtonImage.h"

#include "platform/scene/Sprite.h"

namespace {
// Returns null when the pictures cannot be set up, so callers must test the item before using it.
TiqButtonImage* makeItem(const std::string& normal, const std::string& selected, const std::string& disabled,
                         platform::Ref* target, platform::SelectorMenu callback) {
    auto* item = new TiqButtonImage();
    if (!item->initWithFiles(normal, selected, disabled)) {
        item->release();
        return nullptr;
    }
    // Both parts are needed. A null call-back, as results from a member of another class than the
    // target's, leaves an item that shows its pictures but calls nothing.
    if (target && callback) item->setTarget(target, callback);
    item->autorelease();
    return item;
}
}  // namespace

TiqButtonImage* TiqButtonImage::imageAdd(const std::string& normalFile, const std::string& selectedFile) {
    return makeItem(normalFile, selectedFile, "", nullptr, nullptr);
}

TiqButtonImage* TiqButtonImage::imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                         platform::Ref* target, platform::SelectorMenu callback) {
    return makeItem(normalFile, selectedFile, "", target, callback);
}

TiqButtonImage* TiqButtonImage::imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                         const std::string& disabledFile) {
    return makeItem(normalFile, selectedFile, disabledFile, nullptr, nullptr);
}

TiqButtonImage* TiqButtonImage::imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                         const std::string& disabledFile, platform::Ref* target,
                                         platform::SelectorMenu callback) {
    return makeItem(normalFile, selectedFile, disabledFile, target, callback);
}

void TiqButtonImage::changeNormalImage(const std::string& file) {
    // Only the normal picture is replaced; the selected and disabled ones stay as they were.
    setNormalImage(platform::Sprite::create(file));
}

void TiqButtonImage::changeSelectedImage(const std::string& file) {
    setSelectedImage(platform::Sprite::create(file));
}

void TiqButtonImage::applyEnabled(bool enabled) { setEnabled(enabled); }

bool TiqButtonImage::fetchEnable() const { return isEnabled(); }

void TiqButtonImage::applyColor(float r, float g, float b) {
    // Channels wrap instead of clamping: 255 stays full, 256 gives 0 and 300 gives 44.
    setColor(platform::Color3B{tiqLowByte(r), tiqLowByte(g), tiqLowByte(b)});
}
