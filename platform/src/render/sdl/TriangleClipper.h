#pragma once

#include <SDL.h>

namespace platform {

// A rectangle of pixels (y down, as SDL's pixels are).
struct ClipBounds {
    float left;
    float top;
    float right;
    float bottom;

    bool contains(const SDL_FPoint& p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    // The rectangle grown by the margins on its sides.
    ClipBounds grown(float marginX, float marginY) const {
        return {left - marginX, top - marginY, right + marginX, bottom + marginY};
    }
};

// Cuts geometry to the rectangle of pixels a target shows before SDL rasterises it. SDL's software
// renderer works in fixed point and crashes on vertices far outside the frame (a node scaled a
// hundred thousand times puts corners millions of pixels away), and no renderer needs what lies
// outside. Position, colour and texture coordinate are interpolated, so what stays visible is drawn
// exactly as before; cut points are computed in double precision, always from the corner inside
// towards the corner outside, so that two triangles sharing an edge are cut at the very same points
// and no seam opens between them.
class TriangleClipper {
public:
    // A triangle cut by the four sides of a rectangle has at most seven corners.
    static constexpr int kMaxCorners = 7;

    // The part of triangle (a, b, c) inside `bounds`, as a convex polygon written to `out` with the
    // triangle's winding; returns its corner count (0 when nothing of it is inside, when what is
    // inside has no area, or when a corner is not a finite number). A fan from out[0] draws it.
    static int clipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                            const ClipBounds& bounds, SDL_Vertex (&out)[kMaxCorners]);

    enum class QuadPart { Hidden, Narrowed, NotAParallelogram };
    // A quad of corners in order round it (drawn as (0, 1, 2) and (0, 2, 3)) that is a parallelogram,
    // as a node's picture is, narrowed in place to the smallest part of it, cut along its own sides,
    // that holds everything of it inside `bounds`. The result is again a quad, so it can be cut into
    // cells that share corners; its attributes are interpolated bilinearly, as the cells' are.
    static QuadPart narrowQuad(SDL_Vertex (&quad)[4], const ClipBounds& bounds);

    static bool isFinite(const SDL_Vertex& v);
};

}  // namespace platform
