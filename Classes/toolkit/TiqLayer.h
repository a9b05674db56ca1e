#pragma once

#include "TiqNodeOps.h"
#include "platform/scene/LayerColor.h"

// A layer with the toolkit's short operation names. A plain layer (layerAdd(parent)) draws nothing of
// its own; the colour forms fill their rectangle with a colour.
class TiqLayer : public TiqNodeOps<platform::LayerColor> {
public:
    // An empty window-sized layer added to parent with z-order 0.
    static TiqLayer* layerAdd(platform::Node* parent);
    // A window-sized layer filled with (r, g, b) at opacity a (each 0-255), added to parent.
    static TiqLayer* layerAdd(platform::Node* parent, int r, int g, int b, int a);
    // The same with a content size of width x height.
    static TiqLayer* layerAdd(platform::Node* parent, int r, int g, int b, int a, float width, float height);

    void applyContentSize(float width, float height);
    bool checkTouchEnabled() const;
    // A point in window coordinates converted into the layer's own coordinates.
    platform::Vec2 TiqconvertToNodeSpace(platform::Vec2 worldPoint) const;
    // The visibility itself: true when the layer is visible.
    bool checkHidden() const { return isVisible(); }

    // A plain layer draws nothing of its own (whatever its opacity becomes) and shows as a "Layer".
    const char* kindName() const override { return filled_ ? "LayerColor" : "Layer"; }
    void draw(platform::Renderer& renderer, const platform::AffineTransform& toWorld) override;

private:
    static TiqLayer* make(platform::Node* parent, bool filled, platform::Color4B color);

    bool filled_ = false;
};
