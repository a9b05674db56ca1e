#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Layer.h"

namespace platform {

// A layer filled with one colour at an opacity; window-sized unless given a size.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override;
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

    const char* kindName() const override { return "LayerColor"; }

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

    // For factories and subclasses; a node lives on the heap and is freed by release().
    LayerColor() = default;
};

} // namespace platform
