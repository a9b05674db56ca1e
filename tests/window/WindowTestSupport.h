#pragma once

// A real window for the tests of this folder (they run under xvfb-run: Mesa's OpenGL under Xvfb),
// frames read back from it and from an off-screen renderer, and pictures compared within a
// tolerance, since a GPU driver and SDL's software renderer round and filter differently.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/director/Director.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/WindowRenderer.h"

namespace windowtest {

// A surface owned by the test.
struct Picture {
    explicit Picture(SDL_Surface* surface = nullptr) : surface(surface) {}
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(Picture&& other) noexcept : surface(other.surface) { other.surface = nullptr; }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    SDL_Surface* surface;
};

inline Picture loadPicture(const std::string& path) {
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (!decoded) return Picture();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    return Picture(rgba);
}

// How far apart two RGBA32 pictures of one size are, in squares of block x block pixels compared
// by their mean colour: the share of squares with a channel off by more than `tolerance`, and the
// largest difference of any channel.
struct Difference {
    double offShare = 1;
    int largest = 255;
};

inline int meanChannel(const SDL_Surface* picture, int left, int top, int block, int channel) {
    int sum = 0, count = 0;
    for (int y = top; y < std::min(top + block, picture->h); ++y)
        for (int x = left; x < std::min(left + block, picture->w); ++x, ++count)
            sum += static_cast<const Uint8*>(picture->pixels)[y * picture->pitch + x * 4 + channel];
    return (sum + count / 2) / count;
}

inline Difference compare(const SDL_Surface* a, const SDL_Surface* b, int tolerance, int block = 1) {
    Difference result;
    if (!a || !b || a->w != b->w || a->h != b->h) return result;
    long off = 0, squares = 0;
    result.largest = 0;
    for (int top = 0; top < a->h; top += block) {
        for (int left = 0; left < a->w; left += block, ++squares) {
            int worst = 0;
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(meanChannel(a, left, top, block, c) - meanChannel(b, left, top, block, c)));
            result.largest = std::max(result.largest, worst);
            off += worst > tolerance;
        }
    }
    result.offShare = static_cast<double>(off) / static_cast<double>(squares);
    return result;
}

// Close enough for the same drawing by two renderers. They sample scaled pictures differently (the
// GPU filters, SDL's software renderer picks the nearest texel), which on a grainy picture makes
// single pixels differ widely: squares of 4 x 4 pixels are compared, and a few along the edges of
// turned pictures may still be off.
inline ::testing::AssertionResult drawnAlike(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b) return ::testing::AssertionFailure() << "a picture is missing";
    const Difference difference = compare(a, b, 12, 4);
    if (difference.offShare <= 0.005) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference.offShare * 100 << " % of the 4 x 4 squares differ by more than 12 "
                                         << "(largest difference " << difference.largest << ")";
}

inline ::testing::AssertionResult samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    const Difference difference = compare(a, b, 0);
    if (difference.largest == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference.offShare * 100 << " % of the pixels differ (largest difference "
                                         << difference.largest << ")";
}

// A hidden window of 960 x 640 pixels with its window renderer (nullptr when there is no display),
// one for the whole test program: Mesa keeps a little of every OpenGL context it made, which
// LeakSanitizer reports once SDL has unloaded the driver.
class TestWindow {
public:
    static TestWindow& shared() {
        static TestWindow* window = new TestWindow();
        return *window;
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    platform::WindowRenderer* renderer() const { return renderer_.get(); }

    // The director draws into the window from now on, every frame.
    void attach() const {
        platform::Director::shared().setRenderer(renderer_.get());
        platform::Director::shared().setDrawsEveryFrame(true);
    }

    // The running scene drawn into the window as it stands, read back.
    Picture screenshot() const {
        renderer_->setCapturesFrames(true);
        platform::Director::shared().drawCurrentFrame();
        Picture frame(renderer_->readPixels());
        renderer_->setCapturesFrames(false);
        return frame;
    }

private:
    TestWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("tests", 0, 0, 960, 640, SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = platform::WindowRenderer::create(window_, false);
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<platform::WindowRenderer> renderer_;
};

// The running scene drawn by an off-screen renderer of the frame's size (the director's renderer is
// the window again afterwards, if it was).
inline Picture offscreenShot(int width = 960, int height = 640) {
    platform::Director& director = platform::Director::shared();
    platform::Renderer* before = director.renderer();
    auto offscreen = platform::OffscreenRenderer::create(width, height);
    director.setRenderer(offscreen.get());
    director.drawCurrentFrame();
    Picture frame(offscreen->readPixels());
    director.setRenderer(before);
    return frame;
}

} // namespace windowtest
