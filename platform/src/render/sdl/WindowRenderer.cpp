/*
 * Draws frames into an SDL window, either directly or, when frames are captured, through a texture
 * of the window's pixel size. beginFrame() first brings that texture in line with the window and
 * the capture setting, then starts the frame. endFrame() leaves the texture, copies it to the
 * window, presents and records how long that took. The texture belongs to this class, which
 * destroys it on a change and at the end.
 */
#include "platform/render/WindowRenderer.h"

#include <SDL.h>

#include <chrono>

#include "platform/base/Log.h"

namespace platform {

std::unique_ptr<WindowRenderer> WindowRenderer::create(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, flags);
    // The second try asks for neither acceleration nor target textures, so SDL may pick any
    // driver; matchFrameTextureToOutput() therefore checks for target support itself.
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!sdl) {
        Log::error(std::string("renderer: cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    auto renderer = std::unique_ptr<WindowRenderer>(new WindowRenderer(sdl));
    Log::info(std::string("renderer: window drawn with the ") + renderer->driverName() + " driver");
    return renderer;
}

WindowRenderer::WindowRenderer(SDL_Renderer* sdl) : SdlRenderer(sdl) {
    setDropsUploadedPixels(true);
    matchFrameTextureToOutput();
    updateViewTransform(pixelSize().height);
}

WindowRenderer::~WindowRenderer() {
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
}

const char* WindowRenderer::driverName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(sdlRenderer(), &info) == 0 && info.name ? info.name : "unknown";
}

Size WindowRenderer::framePixelSize() const {
    return {static_cast<float>(frameWidth_), static_cast<float>(frameHeight_)};
}

// Takes effect at the next beginFrame(), so the target does not change in the middle of a frame.
void WindowRenderer::setCapturesFrames(bool captures) { capturesFrames_ = captures; }

void WindowRenderer::matchFrameTextureToOutput() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdlRenderer(), &width, &height);
    const bool wanted = capturesFrames_ && SDL_RenderTargetSupported(sdlRenderer()) && width > 0 && height > 0;
    // Nothing to do while size and wish are unchanged. If creating the texture failed, it is still
    // wanted but null, so the next frame tries again.
    if (width == frameWidth_ && height == frameHeight_ && wanted == (frameTexture_ != nullptr)) return;
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    frameTexture_ = nullptr;
    frameWidth_ = width;
    frameHeight_ = height;
    if (wanted) {
        frameTexture_ = SDL_CreateTexture(sdlRenderer(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
    }
    // Without a frame texture frames go straight to the window (a screenshot then reads the back
    // buffer, which holds the frame only until it is shown).
    setFrameTarget(frameTexture_);
}

void WindowRenderer::beginFrame(Color4B clearColor) {
    matchFrameTextureToOutput();
    startFrame(clearColor);
}

bool WindowRenderer::drawIntoPixels(SDL_Surface* pixels, const std::function<void(Renderer&)>& draw) {
    return drawIntoTargetTexture(pixels, draw);
}

void WindowRenderer::endFrame() {
    releaseCanvases();
    // Leaving the frame texture runs the frame's queued drawing; what follows only shows it.
    if (frameTexture_) SDL_SetRenderTarget(sdlRenderer(), nullptr);
    // The time covers the copy and the present, including any wait for vsync. Without a frame
    // texture, drawing still queued in SDL runs inside the present and is counted too.
    const auto showing = std::chrono::steady_clock::now();
    if (frameTexture_) {
        // Without blending the copy replaces the window's pixels, whatever alpha the frame left in
        // the texture.
        SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdlRenderer(), frameTexture_, nullptr, nullptr);
    }
    SDL_RenderPresent(sdlRenderer());
    setPresentSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - showing).count());
    finishFrameStats();
}

} // namespace platform
