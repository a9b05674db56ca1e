/*
 * Makes frames: rectangles within a texture, which each frame keeps retained as long as it lives.
 * Rectangles come in with upright sides; for a rotated frame the sides are swapped to get the area
 * covered in the texture, clamped there and swapped back for storing. The checks are in create(),
 * not in the constructor.
 */
#include "platform/assets/SpriteFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/Log.h"
#include "RectText.h"

namespace platform {

namespace {

bool isFinite(const Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
           std::isfinite(r.size.height);
}

Rect swappedSides(const Rect& r) { return {r.origin, Size(r.size.height, r.size.width)}; }

} // namespace

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize)
    : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {
    texture_->retain();
}

SpriteFrame::~SpriteFrame() { texture_->release(); }

// Cuts the region to the texture; on false it is left as it was. With x -5 and width 20 in a
// texture 100 wide, left is 0, right is 15 and the new width 15.
bool SpriteFrame::clampRegion(Rect& region, Size textureSize) {
    if (!isFinite(region) || region.size.width < 0 || region.size.height < 0) return false;
    float left = std::max(region.minX(), 0.0f);
    float top = std::max(region.minY(), 0.0f);
    float right = std::min(region.maxX(), textureSize.width);
    float bottom = std::min(region.maxY(), textureSize.height);
    // Also refuses empty regions and ones that merely touch an edge, such as x 100 in a texture
    // 100 wide.
    if (left >= right || top >= bottom) return false;
    region = Rect(left, top, right - left, bottom - top);
    return true;
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rectInPixels, bool rotated, Vec2 offset, Size originalSize) {
    if (!texture) return nullptr;
    Rect region = rotated ? swappedSides(rectInPixels) : rectInPixels;
    const Rect requested = region;
    if (!clampRegion(region, texture->size())) {
        Log::warning("Frame " + rectText(rectInPixels) + " lies outside the picture \"" + texture->name() +
                     "\"");
        return nullptr;
    }
    if (!(region == requested))
        Log::warning("Frame " + rectText(rectInPixels) + " reaches past the picture \"" + texture->name() +
                     "\"; clamped to " + rectText(rotated ? swappedSides(region) : region));
    Rect rect = rotated ? swappedSides(region) : region;
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) offset = {};
    // Without a usable original size the frame counts as untrimmed: its own upright size, after
    // clamping, is taken.
    if (!(originalSize.width > 0 && originalSize.height > 0 && std::isfinite(originalSize.width) &&
          std::isfinite(originalSize.height)))
        originalSize = rect.size;
    auto* frame = new SpriteFrame(texture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& file) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture) return nullptr;
    return create(texture, Rect(Vec2(), texture->size()));
}

Rect SpriteFrame::textureRegion() const { return rotated_ ? swappedSides(rect_) : rect_; }

} // namespace platform
