#pragma once

#include <SDL.h>

#include "platform/render/Canvas.h"

namespace platform {

// A canvas of the SDL back ends: a render-target texture of the frame's size.
class SdlCanvas final : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, int width, int height) : Canvas({}) {
        recreate(renderer, width, height);
    }
    ~SdlCanvas() override { destroy(); }

    SDL_Texture* texture() const { return texture_; }
    bool matches(int width, int height) const {
        return texture_ && pixelSize_.width == width && pixelSize_.height == height;
    }

    void recreate(SDL_Renderer* renderer, int width, int height) {
        destroy();
        if (width <= 0 || height <= 0) return;
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height);
        if (!texture_) return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        pixelSize_ = Size(static_cast<float>(width), static_cast<float>(height));
    }

    // Stands in for a canvas that could not be made: draws into it go to the enclosing target.
    static SdlCanvas* placeholder() {
        static SdlCanvas none;
        return &none;
    }

private:
    SdlCanvas() : Canvas({}) {}
    void destroy() {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        pixelSize_ = {};
    }

    SDL_Texture* texture_ = nullptr;
};

} // namespace platform
