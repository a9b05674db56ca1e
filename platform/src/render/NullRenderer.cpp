/*
 * Runs frames without drawing: it sets the view transform from the pixel height and finishes the
 * frame statistics, while beginFrame does nothing.
 */
#include "platform/render/NullRenderer.h"

#include "platform/render/Canvas.h"

namespace platform {
namespace {

class EmptyCanvas final : public Canvas {
public:
    EmptyCanvas() : Canvas({}) {}
};

} // namespace

NullRenderer::NullRenderer(Size pixelSize) : pixelSize_(pixelSize) {
    updateViewTransform(pixelSize_.height);
}

void NullRenderer::beginFrame(Color4B) {}

void NullRenderer::endFrame() {
    finishFrameStats();
}

Canvas* NullRenderer::beginCanvas(Color4B) {
    // One canvas is shared by all callers and lives until the program ends, so nobody may delete
    // it.
    static EmptyCanvas empty;
    return &empty;
}

} // namespace platform
