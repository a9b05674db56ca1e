/*
 * Creates sprites and keeps the texture and the part of it they show. Each factory runs an init
 * method on a new object and returns it autoreleased, or releases it and returns null on failure.
 * Rectangle, content size and offset are set together in the three-argument setTextureRect();
 * frames pass through it too, by way of setDisplayFrame(), which then adds the frame's own offset.
 */
#include "platform/scene/Sprite.h"

#include "platform/assets/SpriteFrameCache.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/Create.h"
#include "platform/assets/SpriteFrame.h"

namespace platform {

namespace {
template <class Init>
Sprite* createWith(Sprite* sprite, Init init) {
    if (init(*sprite)) {
        sprite->autorelease();
        return sprite;
    }
    sprite->release();
    return nullptr;
}
} // namespace

// [SECTION] Factories

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return createWith(new Sprite(), [&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rectInPixels) {
    return createWith(new Sprite(), [&](Sprite& s) { return s.initWithFile(file, rectInPixels); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWith(new Sprite(), [&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rectInPixels, bool rotated) {
    return createWith(new Sprite(), [&](Sprite& s) { return s.initWithTexture(texture, rectInPixels, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return createWith(new Sprite(), [&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWith(new Sprite(), [&](Sprite& s) { return s.initWithSpriteFrameName(frameName); });
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

// [SECTION] Initialisation

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

// A picture that cannot be loaded (the cache has named the file) is shown as a placeholder, so that
// the sprite keeps a size: a button made of it can still be seen and touched.
bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::shared().addImageOrPlaceholder(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rectInPixels) {
    if (Texture* texture = TextureCache::shared().addImage(file))
        return initWithTexture(texture, rectInPixels);
    // The placeholder is as large as the rectangle asked for and is shown whole, so the layout
    // keeps its size; the rectangle's origin belongs to the missing picture and is dropped.
    return initWithTexture(TextureCache::shared().placeholder(rectInPixels.size));
}

bool Sprite::initWithTexture(Texture* texture) {
    const Size size = texture ? texture->size() : Size();
    return initWithTexture(texture, Rect({}, size));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rectInPixels, bool rotated) {
    if (!init()) return false;
    replaceTexture(texture);
    // A null texture is no failure: the sprite gets an empty rectangle and no size, and a later
    // setTexture() then shows its texture whole.
    setTextureRect(texture ? rectInPixels : Rect(), rotated, texture ? rectInPixels.size : Size());
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(frameName);
    // An unknown name gives a null frame and fails here, so the factory returns null; there is no
    // placeholder as there is for files.
    if (!initWithSpriteFrame(frame)) return false;
    frameName_ = frameName;
    return true;
}

// [SECTION] Picture

void Sprite::replaceTexture(Texture* texture) {
    if (texture == texture_) return;
    // Retain first: releasing the old texture could otherwise free the new one.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::setTexture(Texture* texture) {
    // Only a sprite without an area takes on the whole new texture. Otherwise the rectangle stays,
    // so that sheets with the same layout can be exchanged.
    const bool wasEmpty = rect_.size.width <= 0 || rect_.size.height <= 0;
    replaceTexture(texture);
    if (wasEmpty && texture) setTextureRect(Rect({}, texture->size()));
}

void Sprite::setTextureRect(const Rect& rectInPixels) {
    setTextureRect(rectInPixels, false, rectInPixels.size);
}

// The rectangle's size is that of the upright picture even when it is stored rotated, so width and
// height are not exchanged here.
void Sprite::setTextureRect(const Rect& rectInPixels, bool rotated, Size untrimmedSize) {
    rect_ = rectInPixels;
    rectRotated_ = rotated;
    frameOffset_ = {};
    setContentSize(untrimmedSize);
    // Centres the trimmed picture in the untrimmed size: 60 pixels left of a width of 100 start at
    // (100 - 60) / 2 = 20. A frame offset of 5 then moves that to 25.
    offsetPosition_ = {(untrimmedSize.width - rect_.size.width) / 2,
                       (untrimmedSize.height - rect_.size.height) / 2};
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    replaceTexture(frame->texture());
    Size original = frame->originalSize();
    // A frame without an original size counts as untrimmed.
    if (original.width <= 0 || original.height <= 0) original = frame->rect().size;
    setTextureRect(frame->rect(), frame->isRotated(), original);
    // Has to follow setTextureRect(), which resets the frame offset and computes the position
    // anew.
    frameOffset_ = frame->offset();
    offsetPosition_ += frameOffset_;
    frameName_ = frame->name();
}

SpriteFrame* Sprite::displayFrame() const {
    if (!texture_) return nullptr;
    // Built from the sprite's present state on each call, with the content size as the original
    // size. Use isFrameDisplayed() to compare frames, not this pointer.
    SpriteFrame* frame = SpriteFrame::create(texture_, rect_, rectRotated_, frameOffset_, contentSize());
    if (frame) frame->setName(frameName_);
    return frame;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Texture and rectangle decide; rotation, offset and name are not compared.
    return frame && frame->texture() == texture_ && frame->rect() == rect_;
}

void Sprite::setDisplayFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(frameName);
    // An unknown name leaves the current picture in place.
    if (!frame) return;
    setDisplayFrame(frame);
    // Replaces the name taken from the frame, so displayFrame() reports the name that was asked
    // for.
    frameName_ = frameName;
}

// draw() is in SpriteDraw.cpp, against the renderer's interface.

} // namespace platform
