#pragma once

#include <memory>

#include "platform/render/SdlRenderer.h"

namespace platform {

// Draws into an RGBA surface in memory with SDL's software renderer: headless runs, tests, snapshots.
class OffscreenRenderer final : public SdlRenderer {
public:
    // Largest side accepted; bigger requests are clamped with a warning.
    static constexpr int kMaxSide = 8192;

    // nullptr when the surface or the software renderer cannot be made.
    static std::unique_ptr<OffscreenRenderer> create(int pixelWidth, int pixelHeight);
    ~OffscreenRenderer() override;

    void beginFrame(Color4B clearColor = {0, 0, 0, 255}) override;
    void endFrame() override;

    // The frame itself (RGBA32), valid until the renderer is destroyed; draws queued so far are done.
    SDL_Surface* surface();
    // The colour of one pixel of the frame (x right, y down from the top-left corner).
    Color4B pixel(int x, int y);

private:
    Size framePixelSize() const override;
    OffscreenRenderer(SDL_Renderer* sdl, SDL_Surface* surface);
    SDL_Surface* surface_;
};

} // namespace platform
