/*
 * Sets the size of an offscreen picture and tracks whether drawing into it is open. A size without
 * pixels makes create() return null, while one that is too large is clamped. begin() and end()
 * only switch the capturing flag; no pixels are made here, and the sprite that holds them is
 * released with the node.
 */
#include "platform/scene/RenderTexture.h"

#include <algorithm>

#include "platform/assets/Texture.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"

namespace platform {

RenderTexture* RenderTexture::create(int pixelWidth, int pixelHeight) {
    auto* texture = new RenderTexture();
    if (texture->initWithSize(pixelWidth, pixelHeight)) {
        texture->autorelease();
        return texture;
    }
    texture->release();
    return nullptr;
}

RenderTexture::~RenderTexture() {
    if (sprite_) sprite_->release();
}

bool RenderTexture::initWithSize(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        Log::error("RenderTexture: the size " + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight) +
                   " has no pixels");
        return false;
    }
    // Each side is clamped by itself, so the proportions can change: a picture twice the limit
    // wide and exactly the limit high becomes square.
    if (pixelWidth > Texture::kMaxSide || pixelHeight > Texture::kMaxSide) {
        Log::warning("RenderTexture: " + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight) +
                     " is too large; clamped to " + std::to_string(Texture::kMaxSide) + " pixels a side");
        pixelWidth = std::min(pixelWidth, Texture::kMaxSide);
        pixelHeight = std::min(pixelHeight, Texture::kMaxSide);
    }
    if (!Node::init()) return false;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    // One unit of node space for each pixel.
    setContentSize({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
    return true;
}

void RenderTexture::begin() { capturing_ = true; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() { capturing_ = false; }

// clear, visitInto, saveToFile and draw are in RenderTextureDraw.cpp, against the renderer's interface.

} // namespace platform
