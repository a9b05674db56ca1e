/*
 * Cuts large triangles and quads into smaller ones, written as index triples over one growing
 * vertex array. append() recurses through split(), which halves a triangle at its longest edge
 * until the piece is small enough or the depth limit is reached. appendQuad() does not recurse: it
 * emits the quad's two triangles as they are, or lays a grid of new vertices over it. Both only
 * add to the two vectors, so earlier indices stay valid.
 */
#include "TriangleSplitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// A cut at an edge's midpoint halves the area, so twelve levels bring 65536 * 4096 pixels, a 16384
// by 16384 square, down to kMaxArea.
constexpr int kMaxDepth = 12;  // 4096 pieces: enough for any frame up to 16384 pixels a side
constexpr float kCellSide = 256;  // grid cells of a large quad: two triangles of 32768 pixels at most
constexpr int kMaxCells = 64;     // per side

float squaredLength(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = a.position.x - b.position.x;
    const float dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

// The sum is an int, so 255 + 255 does not wrap. Halves round up (0 and 255 give 128), and
// swapping a and b changes nothing.
Uint8 mix(Uint8 a, Uint8 b) { return static_cast<Uint8>((a + b + 1) / 2); }

float lerp(float a, float b, float t) { return a + (b - a) * t; }

Uint8 lerpByte(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(lerp(a, b, t))); }

SDL_Vertex lerpVertex(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    return {{lerp(a.position.x, b.position.x, t), lerp(a.position.y, b.position.y, t)},
            {lerpByte(a.color.r, b.color.r, t), lerpByte(a.color.g, b.color.g, t), lerpByte(a.color.b, b.color.b, t),
             lerpByte(a.color.a, b.color.a, t)},
            {lerp(a.tex_coord.x, b.tex_coord.x, t), lerp(a.tex_coord.y, b.tex_coord.y, t)}};
}

// 600 pixels give ceil(2.34) = 3 cells, and a zero length is raised to 1. A length that is not
// finite must leave before the cast to int, which is undefined for it.
int cellsAlong(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float length = std::sqrt(squaredLength(a, b));
    if (!std::isfinite(length)) return 1;
    return std::clamp(static_cast<int>(std::ceil(length / kCellSide)), 1, kMaxCells);
}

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
    // midpoint() returns a value, so its reads are over before push_back may move the storage;
    // corners travel as indices because references would dangle.
    vertices.push_back(midpoint(vertices[a], vertices[b]));
    const int m = static_cast<int>(vertices.size()) - 1;
    split(vertices, indices, a, m, c, depth + 1);
    split(vertices, indices, m, b, c, depth + 1);
}

} // namespace

// Half the cross product of two sides, without its sign, so winding does not matter: (0,0),
// (400,0), (0,400) gives 80000, which split() cuts once.
float TriangleSplitter::area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float cross = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                        (c.position.x - a.position.x) * (b.position.y - a.position.y);
    return std::fabs(cross) / 2;
}

void TriangleSplitter::append(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int a, int b, int c) {
    split(vertices, indices, a, b, c, 0);
}

void TriangleSplitter::appendQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int first) {
    // Copies, because the push_back calls for the grid may move the storage the originals sit in.
    const SDL_Vertex corner[4] = {vertices[first], vertices[first + 1], vertices[first + 2], vertices[first + 3]};
    const int across = std::max(cellsAlong(corner[0], corner[1]), cellsAlong(corner[3], corner[2]));
    const int up = std::max(cellsAlong(corner[0], corner[3]), cellsAlong(corner[1], corner[2]));
    const float size = area(corner[0], corner[1], corner[2]) + area(corner[0], corner[2], corner[3]);
    // A thin quad can stay whole: 1000 by 100 asks for 4 cells across but covers 100000 pixels,
    // under the limit of 131072.
    if ((across == 1 && up == 1) || size <= 2 * kMaxArea || !std::isfinite(size)) {
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
        return;
    }
    // Bilinear grid over the corners: exact for the parallelograms nodes draw.
    const int gridStart = static_cast<int>(vertices.size());
    for (int row = 0; row <= up; ++row) {
        const float v = static_cast<float>(row) / up;
        const SDL_Vertex left = lerpVertex(corner[0], corner[3], v);
        const SDL_Vertex right = lerpVertex(corner[1], corner[2], v);
        for (int column = 0; column <= across; ++column)
            vertices.push_back(lerpVertex(left, right, static_cast<float>(column) / across));
    }
    for (int row = 0; row < up; ++row) {
        for (int column = 0; column < across; ++column) {
            // A row holds across + 1 vertices. With across = 3, the cell at row 1, column 2 has
            // its corners at offsets 6, 7, 11 and 10 from gridStart.
            const int a = gridStart + row * (across + 1) + column;
            const int b = a + 1;
            const int c = b + across + 1;
            const int d = a + across + 1;
            for (int i : {a, b, c, a, c, d}) indices.push_back(i);
        }
    }
}

} // namespace platform
