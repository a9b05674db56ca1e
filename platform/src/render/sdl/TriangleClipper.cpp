#include "TriangleClipper.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A quad cut by the four sides of a rectangle has at most eight corners.
constexpr int kMaxPolygon = 8;

// One side of the rectangle: the half-plane where x (or y) is at least, or at most, `limit`.
struct Side {
    bool alongX;
    bool keepAbove;
    double limit;

    double coordinate(const SDL_Vertex& v) const { return alongX ? v.position.x : v.position.y; }
    bool keeps(const SDL_Vertex& v) const {
        const double c = coordinate(v);
        return keepAbove ? c >= limit : c <= limit;
    }
};

Uint8 lerpByte(Uint8 a, Uint8 b, double t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); }

float lerpFloat(float a, float b, double t) {
    return static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * t);
}

SDL_Vertex lerpVertex(const SDL_Vertex& a, const SDL_Vertex& b, double t) {
    return {{lerpFloat(a.position.x, b.position.x, t), lerpFloat(a.position.y, b.position.y, t)},
            {lerpByte(a.color.r, b.color.r, t), lerpByte(a.color.g, b.color.g, t),
             lerpByte(a.color.b, b.color.b, t), lerpByte(a.color.a, b.color.a, t)},
            {lerpFloat(a.tex_coord.x, b.tex_coord.x, t), lerpFloat(a.tex_coord.y, b.tex_coord.y, t)}};
}

// Where the edge from a kept corner to a dropped one crosses the side. Always in that direction, so
// both triangles of a shared edge get the same point; the crossed coordinate is set exactly.
SDL_Vertex cut(const SDL_Vertex& kept, const SDL_Vertex& dropped, const Side& side) {
    const double from = side.coordinate(kept);
    const double t = (side.limit - from) / (side.coordinate(dropped) - from);
    SDL_Vertex v = lerpVertex(kept, dropped, t);
    (side.alongX ? v.position.x : v.position.y) = static_cast<float>(side.limit);
    return v;
}

int clipBySide(const SDL_Vertex* in, int count, const Side& side, SDL_Vertex* out) {
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& previous = in[(i + count - 1) % count];
        const SDL_Vertex& current = in[i];
        const bool previousKept = side.keeps(previous);
        const bool currentKept = side.keeps(current);
        if (currentKept) {
            if (!previousKept) out[written++] = cut(current, previous, side);
            out[written++] = current;
        } else if (previousKept) {
            out[written++] = cut(previous, current, side);
        }
    }
    return written;
}

// Sutherland-Hodgman against the four sides; `polygon` holds the result, its count is returned.
int clipPolygon(SDL_Vertex (&polygon)[kMaxPolygon], int count, const ClipBounds& bounds) {
    const Side sides[4] = {{true, true, bounds.left},
                           {true, false, bounds.right},
                           {false, true, bounds.top},
                           {false, false, bounds.bottom}};
    SDL_Vertex scratch[kMaxPolygon];
    for (const Side& side : sides) {
        count = clipBySide(polygon, count, side, scratch);
        std::copy(scratch, scratch + count, polygon);
        if (count < 3) return 0;
    }
    return count;
}

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

double twiceArea(const SDL_Vertex* polygon, int count) {
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint a = polygon[i].position, b = polygon[(i + 1) % count].position;
        sum += cross(a.x, a.y, b.x, b.y);
    }
    return sum;
}

// The point at (s, t) of the quad, blended from its corners as a grid of cells over it would be.
SDL_Vertex bilinear(const SDL_Vertex (&quad)[4], double s, double t) {
    return lerpVertex(lerpVertex(quad[0], quad[3], t), lerpVertex(quad[1], quad[2], t), s);
}

}  // namespace

bool TriangleClipper::isFinite(const SDL_Vertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.tex_coord.x) &&
           std::isfinite(v.tex_coord.y);
}

int TriangleClipper::clipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                  const ClipBounds& bounds, SDL_Vertex (&out)[kMaxCorners]) {
    if (!isFinite(a) || !isFinite(b) || !isFinite(c)) return 0;
    SDL_Vertex polygon[kMaxPolygon] = {a, b, c};
    int count = clipPolygon(polygon, 3, bounds);
    if (count > 0 && twiceArea(polygon, count) == 0) count = 0;  // a line or a point: nothing to draw
    std::copy(polygon, polygon + count, out);
    return count;
}

TriangleClipper::QuadPart TriangleClipper::narrowQuad(SDL_Vertex (&quad)[4], const ClipBounds& bounds) {
    for (const SDL_Vertex& corner : quad)
        if (!isFinite(corner)) return QuadPart::Hidden;
    const SDL_FPoint c0 = quad[0].position, c1 = quad[1].position, c2 = quad[2].position,
                     c3 = quad[3].position;
    const double e1x = double(c1.x) - c0.x, e1y = double(c1.y) - c0.y;
    const double e2x = double(c3.x) - c0.x, e2y = double(c3.y) - c0.y;
    const double size = std::max(std::hypot(e1x, e1y), std::hypot(e2x, e2y));
    // A parallelogram drawn from float corners misses closing by the corners' rounding at most; a
    // quad further off is drawn as its two triangles, which such a narrowing would not cover.
    double reach = 0;
    for (const SDL_FPoint& p : {c0, c1, c2, c3})
        reach = std::max({reach, std::fabs(double(p.x)), std::fabs(double(p.y))});
    const double gap = std::hypot(double(c0.x) + c2.x - c1.x - c3.x, double(c0.y) + c2.y - c1.y - c3.y);
    if (gap > 1e-6 * reach + 0.01) return QuadPart::NotAParallelogram;
    const double det = cross(e1x, e1y, e2x, e2y);
    if (!(std::fabs(det) > 1e-12 * size * size)) return QuadPart::Hidden;  // a line or a point

    // What of the quad the target shows, in the quad's own coordinates. The rectangle is taken a
    // little larger (a pixel, and the rounding gap) so that the narrowed quad still reaches the
    // target's edges.
    SDL_Vertex polygon[kMaxPolygon] = {quad[0], quad[1], quad[2], quad[3]};
    const float margin = static_cast<float>(1 + gap);
    const int count = clipPolygon(polygon, 4, bounds.grown(margin, margin));
    if (count == 0) return QuadPart::Hidden;
    double sLow = 1, sHigh = 0, tLow = 1, tHigh = 0;
    for (int i = 0; i < count; ++i) {
        const double dx = double(polygon[i].position.x) - c0.x, dy = double(polygon[i].position.y) - c0.y;
        const double s = std::clamp(cross(dx, dy, e2x, e2y) / det, 0.0, 1.0);
        const double t = std::clamp(cross(e1x, e1y, dx, dy) / det, 0.0, 1.0);
        sLow = std::min(sLow, s);
        sHigh = std::max(sHigh, s);
        tLow = std::min(tLow, t);
        tHigh = std::max(tHigh, t);
    }
    if (!(sLow < sHigh && tLow < tHigh)) return QuadPart::Hidden;
    const SDL_Vertex original[4] = {quad[0], quad[1], quad[2], quad[3]};
    quad[0] = bilinear(original, sLow, tLow);
    quad[1] = bilinear(original, sHigh, tLow);
    quad[2] = bilinear(original, sHigh, tHigh);
    quad[3] = bilinear(original, sLow, tHigh);
    return QuadPart::Narrowed;
}

}  // namespace platform
