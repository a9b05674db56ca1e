#pragma once

#include <memory>

#include "platform/render/SdlRenderer.h"

struct SDL_Window;

namespace platform {

// Draws into a window through the accelerated driver SDL picks (any driver when none is accelerated).
// Frames are drawn straight into the window's back buffer: a software driver pays for every pixel
// it fills, and a frame texture copied to the window costs a full-screen pass more. A buffer that
// was shown cannot be read back, so while frames are captured (for a screenshot) they are drawn
// into a texture of the window's size and then copied to the window; the frame captured last can
// be read at any time.
class WindowRenderer final : public SdlRenderer {
public:
    // The window stays the caller's. nullptr when no SDL renderer can be made for it.
    static std::unique_ptr<WindowRenderer> create(SDL_Window* window, bool vsync);
    ~WindowRenderer() override;

    void beginFrame(Color4B clearColor = {0, 0, 0, 255}) override;
    void endFrame() override;
    // Through a target texture: the pictures drawn are the window's own uploads.
    bool drawIntoPixels(SDL_Surface* pixels, const std::function<void(Renderer&)>& draw) override;

    // Frames from now on go through the frame texture (true) or straight to the window (false).
    void setCapturesFrames(bool captures);
    bool capturesFrames() const { return capturesFrames_; }

    // The name of the SDL driver in use ("opengl", "software", ...).
    const char* driverName() const;

private:
    Size framePixelSize() const override;
    explicit WindowRenderer(SDL_Renderer* sdl);
    void matchFrameTextureToOutput();

    int frameWidth_ = 0;
    int frameHeight_ = 0;
    SDL_Texture* frameTexture_ = nullptr;
    bool capturesFrames_ = false;
};

} // namespace platform
