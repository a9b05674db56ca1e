#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

class Texture;

// A picture inside a texture: what a sprite shows and what frame animations step through.
//
// rect() is in texture pixels from the top-left corner; its size is the picture's upright size.
// A rotated frame is stored in the texture turned 90 degrees clockwise, so it covers textureRegion()
// = (x, y, rect height, rect width) there. A trimmed frame remembers the size of the untrimmed
// picture (originalSize()) and the offset of the rectangle's centre from the untrimmed centre
// (offset(), pixels, y up).
class SpriteFrame : public Ref {
public:
    // Nothing when the texture is null or the region is empty, not finite or lies wholly outside the
    // texture; a region reaching past the texture is clamped to it with a warning.
    // originalSize defaults to the rectangle's size. Autoreleased.
    static SpriteFrame* create(Texture* texture, Rect rectInPixels, bool rotated = false, Vec2 offset = {},
                               Size originalSize = {});
    // The whole picture of a file, through the texture cache; nothing when it cannot be loaded (an
    // animation keeps the picture before it for that turn).
    static SpriteFrame* create(const std::string& file);
    ~SpriteFrame() override;

    Texture* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }
    // The name the sprite-frame cache knows the frame by (the first one it was given), so that a
    // sprite showing it can say which frame it shows; "" for a frame made directly.
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // The area the picture covers in the texture (the rectangle with its sides swapped when rotated).
    Rect textureRegion() const;

    // Cuts `region` to a texture of that size; false when nothing of it is inside or it is not a
    // finite rectangle of positive size.
    static bool clampRegion(Rect& region, Size textureSize);

private:
    SpriteFrame(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

    Texture* texture_ = nullptr;  // retained
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

} // namespace platform
