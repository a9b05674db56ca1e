#include "TriangleSplitter.h"

#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr int kMaxDepth = 12;  // 4096 pieces: enough for any frame up to 16384 pixels a side

float squaredLength(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = a.position.x - b.position.x;
    const float dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

Uint8 mix(Uint8 a, Uint8 b) { return static_cast<Uint8>((a + b + 1) / 2); }

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

void split(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int a, int b, int c, int depth) {
    const float size = TriangleSplitter::area(vertices[a], vertices[b], vertices[c]);
    // Not finite: a node placed absurdly far away; drawn as it is rather than cut without end.
    if (depth >= kMaxDepth || size <= TriangleSplitter::kMaxArea || !std::isfinite(size)) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
        return;
    }
    // Name the corners so that (a, b) is the longest edge, then cut it in two.
    const float ab = squaredLength(vertices[a], vertices[b]);
    const float bc = squaredLength(vertices[b], vertices[c]);
    const float ca = squaredLength(vertices[c], vertices[a]);
    if (bc > ab && bc >= ca) {
        std::swap(a, b);  // longest is (b, c): corners (b, c, a) keep the winding
        std::swap(b, c);
    } else if (ca > ab && ca > bc) {
        std::swap(a, c);  // longest is (c, a): corners (c, a, b)
        std::swap(b, c);
    }
    vertices.push_back(midpoint(vertices[a], vertices[b]));
    const int m = static_cast<int>(vertices.size()) - 1;
    split(vertices, indices, a, m, c, depth + 1);
    split(vertices, indices, m, b, c, depth + 1);
}

} // namespace

float TriangleSplitter::area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float cross = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                        (c.position.x - a.position.x) * (b.position.y - a.position.y);
    return std::fabs(cross) / 2;
}

void TriangleSplitter::append(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int a, int b, int c) {
    split(vertices, indices, a, b, c, 0);
}

} // namespace platform
