/*
 * Draws a node with an active grid effect in two passes: its subtree goes into a canvas, then that
 * canvas is drawn as triangles bent by the effect's mesh. drawThroughActiveGrid is the visit hook
 * and returns false when the node should be drawn normally. The static capture marker and vertex
 * buffers are shared by all calls, so drawing must stay on one thread.
 */
#include "platform/actions/GridDrawing.h"

#include <algorithm>
#include <vector>

#include "platform/actions/GridAction.h"
#include "platform/actions/GridMesh.h"
#include "platform/base/RefPtr.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// The node whose subtree is being drawn into its grid's canvas (drawn plainly then).
const Node* capturing = nullptr;

struct MeshBuffers {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// Reused to spare an allocation per draw; the contents last only until the next mesh is drawn.
MeshBuffers& buffers() {
    static MeshBuffers reused;
    return reused;
}

// The position comes from the deformed point but the canvas coordinate from the undeformed one, so
// each vertex carries along the pixels that were drawn at its original place.
Vertex meshVertex(Renderer& renderer, const GridMesh& mesh, const AffineTransform& toWorld,
                  GridMesh::Point3 deformed, Vec2 contentFraction, Color4B color) {
    Size size = mesh.size();
    Vec2 original = toWorld.apply({contentFraction.x * size.width, contentFraction.y * size.height});
    return {toWorld.apply(mesh.project(deformed)), color, renderer.canvasCoordinate(original)};
}

void appendVertexGrid(Renderer& renderer, const GridMesh& mesh, const AffineTransform& toWorld, Color4B color,
                      MeshBuffers& out) {
    const int columns = mesh.columns();
    const int rows = mesh.rows();
    for (int i = 0; i <= columns; ++i) {
        for (int j = 0; j <= rows; ++j) {
            out.vertices.push_back(meshVertex(renderer, mesh, toWorld, mesh.vertex(i, j), mesh.texCoord(i, j), color));
        }
    }
    // Vertices were pushed column by column, rows + 1 in each: with 3 rows, at(1, 2) is 6.
    auto at = [rows](int i, int j) { return i * (rows + 1) + j; };
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const int quad[6] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)};
            out.indices.insert(out.indices.end(), quad, quad + 6);
        }
    }
}

void appendTiles(Renderer& renderer, const GridMesh& mesh, const AffineTransform& toWorld, Color4B color,
                 MeshBuffers& out) {
    using Corner = GridMesh::Corner;
    for (int i = 0; i < mesh.columns(); ++i) {
        for (int j = 0; j < mesh.rows(); ++j) {
            const GridMesh::Tile& tile = mesh.tile(i, j);
            if (!tile.visible || tile.opacity <= 0) continue;
            Color4B tileColor = color;
            // The cap at 1 keeps the product within a byte.
            tileColor.a = static_cast<std::uint8_t>(color.a * std::min(tile.opacity, 1.0f));
            // Skipped tiles add no vertices, so the index must come from the buffer size, not from
            // i and j.
            const int base = static_cast<int>(out.vertices.size());
            for (Corner corner : {GridMesh::BottomLeft, GridMesh::BottomRight, GridMesh::TopRight, GridMesh::TopLeft}) {
                out.vertices.push_back(meshVertex(renderer, mesh, toWorld, tile.corners[corner],
                                                  mesh.tileTexCoord(i, j, static_cast<Corner>(corner)), tileColor));
            }
            const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
            out.indices.insert(out.indices.end(), quad, quad + 6);
        }
    }
}

} // namespace

void drawCanvasThroughMesh(Renderer& renderer, Canvas* canvas, const GridMesh& mesh,
                           const AffineTransform& toWorld, std::uint8_t opacity) {
    MeshBuffers& out = buffers();
    out.vertices.clear();
    out.indices.clear();
    const Color4B color{255, 255, 255, opacity};
    if (mesh.kind() == GridMesh::Kind::Vertices) {
        appendVertexGrid(renderer, mesh, toWorld, color, out);
    } else {
        appendTiles(renderer, mesh, toWorld, color, out);
    }
    renderer.drawCanvasTriangles(canvas, out.vertices.data(), static_cast<int>(out.vertices.size()),
                                 out.indices.data(), static_cast<int>(out.indices.size()), BlendMode::Normal);
}

bool drawThroughActiveGrid(Node& node, Renderer& renderer, const AffineTransform& parentToWorld) {
    // The visit below comes back to this hook for the same node; returning false then draws it
    // plainly and ends the recursion.
    if (capturing == &node || !renderer.isDrawing()) return false;
    GridMesh* mesh = GridAction::activeGridFor(&node);
    if (!mesh) return false;
    // Keeps the mesh alive should the effect let go of it during the visit.
    RefPtr<GridMesh> keep(mesh);
    // Restored afterwards, so a grid node nested in another's capture does not clear the outer
    // marker.
    const Node* outer = capturing;
    Canvas* canvas = renderer.beginCanvas();
    capturing = &node;
    node.visit(renderer, parentToWorld);
    capturing = outer;
    renderer.endCanvas();
    // The mesh is in the node's own space, hence the added node transform.
    drawCanvasThroughMesh(renderer, canvas, *mesh, parentToWorld.concat(node.nodeToParentTransform()), 255);
    return true;
}

} // namespace platform
