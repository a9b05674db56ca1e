/*
 * Draws frames into a surface in memory through SDL's software renderer, with SdlRenderer doing
 * the drawing. create() makes the surface and the SDL renderer bound to it, and the object then
 * owns both until its destructor. Drawing commands are queued, so the pixels are current only
 * after endFrame() or through surface() and pixel(), which flush first.
 */
#include "platform/render/OffscreenRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/base/Log.h"

namespace platform {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int pixelWidth, int pixelHeight) {
    if (pixelWidth > kMaxSide || pixelHeight > kMaxSide) {
        Log::warning("renderer: off-screen frame " + std::to_string(pixelWidth) + "x" +
                     std::to_string(pixelHeight) + " clamped to " + std::to_string(kMaxSide) +
                     " pixels a side");
    }
    // Also raises zero and negative sides to 1, so a frame has at least one pixel.
    pixelWidth = std::clamp(pixelWidth, 1, kMaxSide);
    pixelHeight = std::clamp(pixelHeight, 1, kMaxSide);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::error(std::string("renderer: cannot make an off-screen frame: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        Log::error(std::string("renderer: cannot make the software renderer: ") + SDL_GetError());
        // No object owns the surface yet, so it has to be freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(sdl, surface));
}

OffscreenRenderer::OffscreenRenderer(SDL_Renderer* sdl, SDL_Surface* surface)
    : SdlRenderer(sdl), surface_(surface) {
    // framePixelSize() reads surface_, which is set only after the base constructor has finished,
    // so the view transform is set up here.
    updateViewTransform(pixelSize().height);
}

OffscreenRenderer::~OffscreenRenderer() {
    destroySdlRenderer(); // before the surface it draws into
    SDL_FreeSurface(surface_);
}

Size OffscreenRenderer::framePixelSize() const {
    return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

void OffscreenRenderer::beginFrame(Color4B clearColor) {
    startFrame(clearColor);
}

void OffscreenRenderer::endFrame() {
    releaseCanvases();
    SDL_RenderPresent(sdlRenderer()); // runs the queued commands into the surface
    finishFrameStats();
}

SDL_Surface* OffscreenRenderer::surface() {
    // Flushed ahead of SDL's own queue, so that whatever this hands to SDL is carried out by the
    // next call. The returned surface still belongs to the renderer.
    flush();
    SDL_RenderFlush(sdlRenderer());
    return surface_;
}

Color4B OffscreenRenderer::pixel(int x, int y) {
    SDL_Surface* frame = surface();
    // Row 0 is the top one; a position outside the frame reads as transparent black.
    if (x < 0 || y < 0 || x >= frame->w || y >= frame->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace platform
