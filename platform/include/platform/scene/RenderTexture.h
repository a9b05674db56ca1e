#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Node.h"

namespace platform {

class Sprite;

// An off-screen picture that nodes are drawn into (screen snapshots). Between begin() and end(), the
// nodes visited land in the picture; saveToFile writes it as PNG into the writable folder. The
// renderer module supplies the drawing; the node keeps the size and the capture state.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int pixelWidth, int pixelHeight);
    ~RenderTexture() override;
    bool initWithSize(int pixelWidth, int pixelHeight);

    const char* kindName() const override { return "RenderTexture"; }

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isCapturing() const { return capturing_; }
    void clear(float r, float g, float b, float a);
    // Draws the node (and its subtree) into the picture; between begin() and end().
    void visitInto(Node* node);
    // The picture as PNG, in the writable folder under the name; false (and an error logged) when it
    // cannot be written.
    bool saveToFile(const std::string& fileName);
    // A sprite showing the picture (nullptr until something has been drawn).
    Sprite* sprite() const { return sprite_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

    // For factories and subclasses; a node lives on the heap and is freed by release().
    RenderTexture() = default;

protected:
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    bool capturing_ = false;
    Color4F clearColor_{0, 0, 0, 0};
    Sprite* sprite_ = nullptr;  // retained
};

} // namespace platform
