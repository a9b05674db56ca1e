/*
 * Creates layers that either fill their rectangle with a colour or draw nothing, both on the same
 * colour-layer base. The public factories all end in make, which records the kind in filled_,
 * initialises, autoreleases and attaches the layer. Later, draw reads filled_ to decide whether
 * the base may paint.
 */
#include "TiqLayer.h"

#include "platform/base/Log.h"

namespace {
// Keeps the low 8 bits, so 256 wraps to 0 instead of stopping at 255.
std::uint8_t lowByte(int value) { return static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFFu); }
}  // namespace

TiqLayer* TiqLayer::make(platform::Node* parent, bool filled, platform::Color4B color) {
    auto* layer = new TiqLayer();
    // Set before init and addChild, so kindName and draw already give the right answer when those
    // run.
    layer->filled_ = filled;
    if (!layer->initWithColor(color)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    if (parent)
        parent->addChild(layer, 0);
    else
        platform::Log::warning("TiqLayer::layerAdd: no parent (null), the layer is left without one");
    return layer;
}

TiqLayer* TiqLayer::layerAdd(platform::Node* parent) {
    // Opacity and colour as on any node; the layer simply draws no fill.
    return make(parent, false, platform::Color4B{255, 255, 255, 255});
}

TiqLayer* TiqLayer::layerAdd(platform::Node* parent, int r, int g, int b, int a) {
    return make(parent, true, platform::Color4B{lowByte(r), lowByte(g), lowByte(b), lowByte(a)});
}

TiqLayer* TiqLayer::layerAdd(platform::Node* parent, int r, int g, int b, int a, float width, float height) {
    TiqLayer* layer = layerAdd(parent, r, g, b, a);
    // The size is changed after the layer has been added to its parent.
    if (layer) layer->applyContentSize(width, height);
    return layer;
}

void TiqLayer::applyContentSize(float width, float height) { setContentSize(platform::Size(width, height)); }

bool TiqLayer::checkTouchEnabled() const { return isTouchEnabled(); }

platform::Vec2 TiqLayer::TiqconvertToNodeSpace(platform::Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint);
}

void TiqLayer::draw(platform::Renderer& renderer, const platform::AffineTransform& toWorld) {
    if (filled_) LayerColor::draw(renderer, toWorld);
}
