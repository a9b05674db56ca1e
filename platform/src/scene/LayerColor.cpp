/*
 * A layer filled with one colour, by default as large as the window. The create() and
 * initWithColor() overloads without a size look up the window's and pass it on to the full
 * versions. The colour is kept as the node's colour and opacity, which draw() joins again when it
 * fills the content box.
 */
#include "platform/scene/LayerColor.h"

#include "platform/base/Create.h"
#include "platform/runtime/Runtime.h"

namespace platform {

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(Color4B color) {
    Size window = Runtime::winSize();
    return create(color, window.width, window.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool LayerColor::init() { return initWithColor({0, 0, 0, 0}); }

bool LayerColor::initWithColor(Color4B color) {
    Size window = Runtime::winSize();
    return initWithColor(color, window.width, window.height);
}

// Layer::init() sets the content size to the window's, so the requested size must be set after it.
// The colour's alpha becomes the node's opacity.
bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize({width, contentSize().height}); }

void LayerColor::changeHeight(float height) { setContentSize({contentSize().width, height}); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }

// draw() is in LayerColorDraw.cpp, against the renderer's interface.

} // namespace platform
