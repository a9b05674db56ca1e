#pragma once

#include "platform/render/Renderer.h"

namespace platform {

// A renderer that draws nothing, for runs that only update (tests of logic, benchmarks of updates).
// It keeps the view so that code asking for the visible rectangle still gets sensible answers.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Size pixelSize = {480, 320});

    bool isDrawing() const override { return false; }
    Size pixelSize() const override { return pixelSize_; }
    void beginFrame(Color4B clearColor = {0, 0, 0, 255}) override;
    void endFrame() override;
    void drawTriangles(Texture*, const Vertex*, int, const int*, int, BlendMode) override {}
    void drawCanvasTriangles(Canvas*, const Vertex*, int, const int*, int, BlendMode) override {}
    Canvas* beginCanvas(Color4B clearColor = {0, 0, 0, 0}) override;
    void endCanvas() override {}
    SDL_Surface* readPixels() override { return nullptr; }

private:
    Size pixelSize_;
};

} // namespace platform
