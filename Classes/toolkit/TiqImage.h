#pragma once

#include <string>

#include "TiqVisualOps.h"
#include "platform/scene/Sprite.h"
#include "platform/assets/SpriteFrame.h"

// A picture: a sprite with the toolkit's short operation names. The factories create TiqImage
// objects (autoreleased; adding them to a parent keeps them), so every operation below is valid on
// what they return.
class TiqImage : public TiqVisualOps<platform::Sprite> {
public:
    // Sprite from the image file at (x, y), added to parent with z-order 0.
    static TiqImage* imageAdd(platform::Node* parent, const std::string& file, float x, float y);
    // The same, left at (0, 0).
    static TiqImage* imageAdd(platform::Node* parent, const std::string& file);
    // Sprite from the file, without a parent.
    static TiqImage* imageAdd(const std::string& file);
    // Sprite showing the frame; null when the frame is null or the sprite cannot be built.
    static TiqImage* imageAddWithSpriteFrame(platform::SpriteFrame* frame);
    // Looks the frame up in the sprite-frame cache; a missing name logs
    // "Invalid spriteFrameName: <name>" and gives null.
    static TiqImage* imageAddWithSpriteFrameName(const std::string& frameName);

    // Gives the sprite the texture of another file, keeping its texture rectangle (so the new
    // picture must have the size of the first). A file that cannot be loaded leaves the sprite as it is.
    void imageChange(const std::string& file);
    void applyFlipX(bool flipped);
    void applyFlipY(bool flipped);
    // Tint; each value is stored as its low 8 bits.
    void applyColor(int r, int g, int b);
    // True when the picture is invisible.
    bool fetchHidden() const { return !isVisible(); }
};
