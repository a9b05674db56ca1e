// RenderTexture: drawing into the picture, clearing it, saving it and showing it.
#include "platform/scene/RenderTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/assets/AssetLocator.h"
#include "platform/assets/Texture.h"
#include "platform/base/EventLog.h"
#include "platform/base/Log.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/PngWriter.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Sprite.h"
#include "SpriteGeometry.h"

namespace platform {
namespace {

// Maps 0..1 to 0..255, rounded to nearest: 0.5 gives 127.5 + 0.5 = 128. The clamp comes first
// because converting a float that does not fit the integer type is undefined.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Copies the top-left part that both surfaces share, at four bytes a pixel. It goes row by row
// because each surface has its own pitch, which can be larger than the row's pixels.
void copyPixels(SDL_Surface* from, SDL_Surface* to) {
    SDL_LockSurface(from);
    SDL_LockSurface(to);
    const int rowBytes = std::min(from->w, to->w) * 4;
    for (int y = 0; y < std::min(from->h, to->h); ++y) {
        std::memcpy(static_cast<std::uint8_t*>(to->pixels) + y * to->pitch,
                    static_cast<const std::uint8_t*>(from->pixels) + y * from->pitch, rowBytes);
    }
    SDL_UnlockSurface(to);
    SDL_UnlockSurface(from);
}

} // namespace

// The picture lives in the sprite's texture; a sprite is made with the first clear or drawing.
void RenderTexture::clear(float r, float g, float b, float a) {
    // Kept even if no picture can be made now: visitInto() fills the first picture with it.
    clearColor_ = {r, g, b, a};
    if (pixelWidth_ <= 0 || pixelHeight_ <= 0) return;
    const std::uint8_t fill[4] = {channel(r), channel(g), channel(b), channel(a)};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pixelWidth_) * pixelHeight_ * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], fill, 4);
    // An existing picture is overwritten in place, so its sprite and texture stay the same
    // objects.
    if (sprite_ && sprite_->texture()) {
        sprite_->texture()->updatePixels(pixels.data());
        return;
    }
    Texture* picture = Texture::createFromPixels(pixelWidth_, pixelHeight_, pixels.data(), "render texture");
    if (!picture) return;
    if (sprite_) sprite_->release();
    sprite_ = Sprite::createWithTexture(picture);
    // The factory returns the sprite autoreleased; this reference keeps it until the destructor or
    // a replacement releases it.
    if (sprite_) sprite_->retain();
}

// Draws over the picture as it is, so that several nodes drawn between begin() and end() add up:
// with the renderer showing the frames when it can (a window's, which holds every picture already),
// else with a software renderer of its own, which needs the pictures' pixels.
void RenderTexture::visitInto(Node* node) {
    if (!node) return;
    if (!capturing_) Log::warnOnce("render-texture-begin", "RenderTexture: visitInto outside begin()/end()");
    // Drawing without an earlier clear() makes the picture here. That can fail, hence the second
    // check of the sprite below.
    if (!sprite_) clear(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    if (!sprite_ || !sprite_->texture()) return;
    Texture* picture = sprite_->texture();
    Renderer* shown = Runtime::renderer();
    auto drawNode = [node](Renderer& renderer) { node->visit(renderer, AffineTransform::identity()); };
    // When this returns true the node is already in the picture's surface, and the texture only
    // has to be told that its pixels changed.
    if (shown && shown->drawIntoPixels(picture->surface(), drawNode)) {
        picture->markPixelsChanged();
        return;
    }
    auto renderer = OffscreenRenderer::create(pixelWidth_, pixelHeight_);
    if (!renderer) return;
    renderer->beginFrame({0, 0, 0, 0});
    // The earlier drawing goes in after the frame has begun and before the node is visited, so
    // that the node lands on top of it. Without this copy each call would lose what the calls
    // before it drew.
    copyPixels(picture->surface(), renderer->surface());
    node->visit(*renderer, AffineTransform::identity());
    renderer->endFrame();
    // Read back only after endFrame(), when the frame is finished.
    copyPixels(renderer->surface(), picture->surface());
    picture->markPixelsChanged();
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    const std::string& folder = AssetLocator::shared().writablePath();
    // An empty folder is refused here, which also keeps folder.back() below valid.
    if (folder.empty() || !AssetLocator::isSafeRelativeName(fileName)) {
        Log::error("RenderTexture: cannot save \"" + fileName + "\": " +
                   (folder.empty() ? "no writable folder" : "not a plain file name"));
        return false;
    }
    if (!sprite_ || !sprite_->texture()) {
        Log::error("RenderTexture: cannot save \"" + fileName + "\": nothing has been drawn");
        return false;
    }
    // The slash is added only where the folder lacks one: "data" and "data/" both lead to
    // "data/a.png".
    const std::string path = folder + (folder.back() == '/' ? "" : "/") + fileName;
    if (!PngWriter::write(sprite_->texture()->surface(), path)) return false;
    // Sent only once the file has been written, so a listener can count on it being there.
    EventLog::shared().emit("snapshot", {{"file", fileName}});
    return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!sprite_ || !sprite_->texture()) return;
    const Color4B color = drawColorOf(displayedColor(), displayedOpacity());
    if (color.a == 0) return;
    const float w = static_cast<float>(pixelWidth_);
    const float h = static_cast<float>(pixelHeight_);
    // Node space has y going up while the texture's v is 0 at the top row, so the bottom corners
    // take v = 1. The sprite only holds the texture: its own colour and position play no part.
    const Vertex corners[4] = {
        {toWorld.apply({0, 0}), color, {0, 1}},
        {toWorld.apply({w, 0}), color, {1, 1}},
        {toWorld.apply({w, h}), color, {1, 0}},
        {toWorld.apply({0, h}), color, {0, 0}},
    };
    renderer.drawQuad(sprite_->texture(), corners, BlendMode::Normal);
}

} // namespace platform
