/*
 * Builds sprites from picture files or sprite frames and changes their texture, flips and tint.
 * Each factory reaches makeImage, which allocates the object, runs the given init and autoreleases
 * it on success. The forms with a parent build the picture first and then hand it to addToParent,
 * which lets null through.
 */
#include "TiqImage.h"

#include "platform/assets/TextureCache.h"
#include "platform/base/Log.h"

namespace {
// A TiqImage initialised by `init`, autoreleased; null (nothing leaked) when init fails.
template <class Init>
TiqImage* makeImage(Init init) {
    auto* image = new TiqImage();
    if (!init(image)) {
        // The object is not in the autorelease pool yet, so this gives up the reference that new
        // created.
        image->release();
        return nullptr;
    }
    image->autorelease();
    return image;
}

TiqImage* addToParent(TiqImage* image, platform::Node* parent) {
    if (!image) return nullptr;
    // Without a parent nothing here retains the picture, so the caller must add or retain it
    // before the pool is emptied.
    if (parent)
        parent->addChild(image, 0);
    else
        platform::Log::warning("TiqImage::imageAdd: no parent (null), the picture is left without one");
    return image;
}
}  // namespace

TiqImage* TiqImage::imageAdd(platform::Node* parent, const std::string& file, float x, float y) {
    TiqImage* image = imageAdd(file);
    // The position is set before the picture joins the parent, so it is never attached at (0, 0)
    // first.
    if (image) image->setPosition(x, y);
    return addToParent(image, parent);
}

TiqImage* TiqImage::imageAdd(platform::Node* parent, const std::string& file) {
    return addToParent(imageAdd(file), parent);
}

TiqImage* TiqImage::imageAdd(const std::string& file) {
    // A missing file gives the texture cache's placeholder and its warning.
    return makeImage([&](TiqImage* image) { return image->initWithFile(file); });
}

TiqImage* TiqImage::imageAddWithSpriteFrame(platform::SpriteFrame* frame) {
    if (!frame) return nullptr;
    return makeImage([&](TiqImage* image) { return image->initWithSpriteFrame(frame); });
}

TiqImage* TiqImage::imageAddWithSpriteFrameName(const std::string& frameName) {
    TiqImage* image =
        makeImage([&](TiqImage* candidate) { return candidate->initWithSpriteFrameName(frameName); });
    if (!image) platform::Log::error("Invalid spriteFrameName: " + frameName);
    return image;
}

void TiqImage::imageChange(const std::string& file) {
    platform::Texture* texture = platform::TextureCache::shared().addImage(file);
    // The cache has already named the file in a warning; the sprite keeps its picture.
    if (texture) setTexture(texture);
}

void TiqImage::applyFlipX(bool flipped) { setFlipX(flipped); }

void TiqImage::applyFlipY(bool flipped) { setFlipY(flipped); }

void TiqImage::applyColor(int r, int g, int b) {
    // Values wrap rather than clamp: 300 becomes 44 and -1 becomes 255.
    auto lowByte = [](int value) { return static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFFu); };
    setColor(platform::Color3B{lowByte(r), lowByte(g), lowByte(b)});
}
