#pragma once

// Shared pieces of the drawing tests: an off-screen frame of 480 x 320 pixels at one pixel per
// point, solid pictures, and reading pixels back in points (y up) rather than in rows.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/Log.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Color.h"
#include "platform/director/Director.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Node.h"

namespace render_test {

using platform::Color4B;
using platform::Size;

// A picture of w x h pixels whose colour is chosen per pixel (x from the left, y from the top).
template <class ColourAt>
platform::Texture* makeTexture(int w, int h, ColourAt colourAt, const char* name = "test picture") {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color4B c = colourAt(x, y);
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return platform::Texture::createFromPixels(w, h, pixels.data(), name);
}

inline platform::Texture* solidTexture(int w, int h, Color4B colour) {
    return makeTexture(w, h, [colour](int, int) { return colour; });
}

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

inline bool near(Color4B a, Color4B b, int tolerance = 3) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

inline std::string describe(Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// Frames of 480 x 320 pixels, one pixel per point, cleared to black.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Director::shared().reset();
        renderer_ = platform::OffscreenRenderer::create(480, 320);
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override {
        renderer_.reset();
        platform::Director::shared().reset();
        platform::AutoreleasePool::shared().drain();
        platform::TextureCache::shared().removeAllTextures();
    }

    void draw(platform::Node* root, Color4B clear = kBlack) { renderer_->drawFrame(root, clear); }
    // The pixel at a point of the world (x right, y up), sampled at the pixel's centre.
    Color4B at(float x, float y) {
        return renderer_->pixel(static_cast<int>(x), static_cast<int>(320 - y - 0.5f));
    }
    // Counts pixels of the rectangle (points) whose brightest channel exceeds the threshold.
    int inkIn(platform::Rect area, int threshold = 40) {
        int count = 0;
        for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y) {
            for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) {
                Color4B c = at(x + 0.5f, y + 0.5f);
                if (std::max({c.r, c.g, c.b}) > threshold) ++count;
            }
        }
        return count;
    }

    std::unique_ptr<platform::OffscreenRenderer> renderer_;
};

} // namespace render_test
