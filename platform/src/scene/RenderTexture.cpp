#include "platform/scene/RenderTexture.h"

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
    if (!Node::init()) return false;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    setContentSize({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
    return true;
}

void RenderTexture::begin() { capturing_ = true; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() { capturing_ = false; }

void RenderTexture::clear(float r, float g, float b, float a) { clearColor_ = {r, g, b, a}; }

void RenderTexture::visitInto(Node* node) {
    // Drawing into the picture is the renderer module's.
    (void)node;
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    // Without the renderer module's picture there is nothing to write.
    Log::error("RenderTexture: cannot save \"" + fileName + "\": no picture has been drawn");
    return false;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& toWorld) {
    // Drawn by the renderer module.
    (void)renderer;
    (void)toWorld;
}

} // namespace platform
