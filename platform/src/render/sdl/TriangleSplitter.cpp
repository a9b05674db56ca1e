#include "TriangleSplitter.h"

#include <cmath>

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
    if (depth >= kMaxDepth || TriangleSplitter::area(vertices[a], vertices[b], vertices[c]) <= TriangleSplitter::kMaxArea) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
        return;
    }
    // Rotate so that (a, b) is the longest edge, then cut it in two.
    const float ab = squaredLength(vertices[a], vertices[b]);
    const float bc = squaredLength(vertices[b], vertices[c]);
    const float ca = squaredLength(vertices[c], vertices[a]);
    if (bc >= ab && bc >= ca) {
        split(vertices, indices, b, c, a, depth);
        return;
    }
    if (ca >= ab && ca >= bc) {
        split(vertices, indices, c, a, b, depth);
        return;
    }
    const SDL_Vertex middle = midpoint(vertices[a], vertices[b]);
    vertices.push_back(middle);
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
