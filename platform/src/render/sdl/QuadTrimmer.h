#pragma once

#include "platform/render/Renderer.h"

struct SDL_Surface;

namespace platform {

// Large pictures are often mostly transparent (a foreground strip along the bottom of a full-screen
// layer), yet a rasteriser pays for every pixel of a quad, transparent or not. The trimmer shrinks a
// picture's quad to the part of the picture that has visible pixels, kept a margin wide so that
// filtering reads the same texels as before: what is drawn is unchanged, with fewer pixels blended.
class QuadTrimmer {
public:
    // Texels around the visible part that stay in the quad (linear filtering reads one beyond).
    static constexpr int kMargin = 2;

    // The smallest rectangle of texels holding every pixel whose alpha is not 0, in texels from the
    // top-left (right and bottom exclusive); empty() when no pixel is visible.
    struct Bounds {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool empty() const { return right <= left || bottom <= top; }
    };
    static Bounds visibleBounds(const SDL_Surface* rgba32);

    enum class Outcome {
        Unchanged,  // not a quad it can trim, or nothing to trim
        Trimmed,    // the quad now covers only the visible part
        Invisible,  // the quad shows no visible texel: nothing needs drawing
    };
    // Trims the four corners of a quad of the picture (width x height texels, visible within
    // `visible`). Only a parallelogram whose texture coordinates span an upright rectangle and whose
    // corners share one colour is trimmed (sprites, turned, flipped or skewed); anything else is left.
    static Outcome trim(Vertex (&quad)[4], const Bounds& visible, int width, int height);
};

} // namespace platform
