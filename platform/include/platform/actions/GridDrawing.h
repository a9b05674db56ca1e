#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"

namespace platform {

class GridMesh;
class Node;
class Renderer;
class Canvas;

// Grid effects: a node with an active grid (GridAction::activeGridFor) is drawn, with its subtree,
// into a canvas and shown through the grid's deformed mesh. Grid actions install it as the nodes'
// visit override; true means the node has been drawn.
bool drawThroughActiveGrid(Node& node, Renderer& renderer, const AffineTransform& parentToWorld);

// Shows the part of a canvas that a content rectangle (0, 0, size) covers through toWorld, deformed
// by the mesh (vertices or tiles), at the opacity (0..255).
void drawCanvasThroughMesh(Renderer& renderer, Canvas* canvas, const GridMesh& mesh,
                           const AffineTransform& toWorld, std::uint8_t opacity);

} // namespace platform
