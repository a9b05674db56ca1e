#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {

class SpriteFrame;
class Texture;

// A picture: a rectangle of a texture. The texture rectangle is in pixels of the file, measured from
// its top-left corner; one pixel is one point. The content size is the rectangle's size (for a trimmed
// sprite-sheet frame, the frame's original size). A sprite whose picture is missing is empty: size 0,
// draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    // Through the texture cache. A missing or undecodable file gives a sprite showing the cache's
    // placeholder (never nullptr; of the picture's size when known: the rect's, or the file header's)
    // and the cache's one warning naming the file.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rectInPixels);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rectInPixels, bool rotated = false);
    // nullptr when the frame is nullptr.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the sprite-frame cache; nullptr when the name is unknown.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rectInPixels);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rectInPixels, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& frameName);

    const char* kindName() const override { return "Sprite"; }

    // Keeps the texture rectangle (a picture swapped this way should have the size of the first),
    // except on an empty sprite, which takes the whole new picture.
    void setTexture(Texture* texture);
    Texture* texture() const { return texture_; }
    // Sets the rectangle and the content size to its size.
    void setTextureRect(const Rect& rectInPixels);
    void setTextureRect(const Rect& rectInPixels, bool rotated, Size untrimmedSize);
    const Rect& textureRect() const { return rect_; }
    // True when the rectangle's picture is stored turned 90 degrees clockwise in the texture.
    bool isTextureRectRotated() const { return rectRotated_; }
    // Where the rectangle's picture sits inside the content area (trimmed frames), in points from the
    // content's bottom-left corner.
    Vec2 offsetPosition() const { return offsetPosition_; }

    // Shows a sprite frame (texture, rectangle, rotation, offset, original size): frame animations.
    void setDisplayFrame(SpriteFrame* frame);
    // A new frame describing what the sprite shows now (autoreleased); nullptr on an empty sprite.
    SpriteFrame* displayFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // The name of the sprite-sheet frame shown (the name the sprite was built from, or the cache's
    // name of the frame an animation shows); "" for a picture that is no named frame.
    const std::string& frameName() const { return frameName_; }
    void setDisplayFrameName(const std::string& frameName);

    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

    // For factories and subclasses; a node lives on the heap and is freed by release().
    Sprite() = default;

private:
    void replaceTexture(Texture* texture);

    Texture* texture_ = nullptr;  // retained
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offsetPosition_;
    Vec2 frameOffset_;  // the frame's own offset, kept for displayFrame()
    std::string frameName_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace platform
