#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// SDL's software renderer overflows on large textured triangles (somewhere above 500,000 pixels of
// area it draws a wrapped copy of the picture or crashes). The splitter cuts such triangles at the
// middle of their longest edge until each piece is small enough; position, colour and texture
// coordinate are interpolated, so the picture is the same, only drawn in smaller pieces.
class TriangleSplitter {
public:
    // Pieces keep to at most this area in pixels, well below where the software renderer fails.
    static constexpr float kMaxArea = 65536.0f;

    // Appends the indices of triangle (a, b, c) of `vertices`, adding midpoint vertices where it is
    // split. Indices refer to `vertices`.
    static void append(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int a, int b, int c);
    // Appends the quad of the four vertices from `first` (corners in order round the quad, drawn as
    // triangles (0, 1, 2) and (0, 2, 3)). A large quad becomes a grid of cells that share their
    // corners, so no piece ends in the middle of a neighbour's edge (which leaves pinholes).
    static void appendQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int first);

    static float area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
};

} // namespace platform
