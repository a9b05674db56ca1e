/*
 * Holds a grid laid over an area, either as shared vertices or as separate tiles, and works out
 * rest positions, texture coordinates and a perspective projection for it. Only the store that
 * matches the kind is allocated; the other stays empty, and reset() relies on that to tell which
 * to fill. Effects read the rest shape from originalVertex() or originalTile() and write the moved
 * points back.
 */
#include "platform/actions/GridMesh.h"

#include <cmath>

#include "Autoreleased.h"

namespace platform {

GridMesh* GridMesh::create(Kind kind, int columns, int rows, Size size) {
    // Both counts are divisors in texCoord(), so a grid without cells is refused with null.
    if (columns < 1 || rows < 1) return nullptr;
    return autoreleased(new GridMesh(kind, columns, rows, size));
}

// tan(30 degrees): a 60 degree view of the height from this far.
GridMesh::GridMesh(Kind kind, int columns, int rows, Size size)
    : kind_(kind), columns_(columns), rows_(rows), size_(size),
      eyeDistance_(size.height > 0 ? size.height / 2 / std::tan(3.14159265f / 6) : 1) {
    if (kind_ == Kind::Vertices) {
        // There is one more point than cells each way: 4 by 3 cells need 5 * 4 = 20 vertices.
        vertices_.resize(std::size_t(columns + 1) * std::size_t(rows + 1));
    } else {
        tiles_.resize(std::size_t(columns) * std::size_t(rows));
    }
    reset();
}

GridMesh::Point3 GridMesh::originalVertex(int column, int row) const {
    Size cell = cellSize();
    return {float(column) * cell.width, float(row) * cell.height, 0};
}

Vec2 GridMesh::texCoord(int column, int row) const { return {float(column) / float(columns_), float(row) / float(rows_)}; }

GridMesh::Tile GridMesh::originalTile(int column, int row) const {
    Size cell = cellSize();
    float left = float(column) * cell.width;
    float bottom = float(row) * cell.height;
    Tile tile;
    tile.corners[BottomLeft] = {left, bottom, 0};
    tile.corners[BottomRight] = {left + cell.width, bottom, 0};
    tile.corners[TopLeft] = {left, bottom + cell.height, 0};
    tile.corners[TopRight] = {left + cell.width, bottom + cell.height, 0};
    return tile;
}

Vec2 GridMesh::tileTexCoord(int column, int row, Corner corner) const {
    // The corner picks a neighbouring grid point: TopRight of tile (2, 1) is point (3, 2).
    int right = (corner == BottomRight || corner == TopRight) ? 1 : 0;
    int top = (corner == TopLeft || corner == TopRight) ? 1 : 0;
    return texCoord(column + right, row + top);
}

void GridMesh::reset() {
    for (int i = 0; i <= columns_ && !vertices_.empty(); ++i) {
        for (int j = 0; j <= rows_; ++j) setVertex(i, j, originalVertex(i, j));
    }
    for (int i = 0; i < columns_ && !tiles_.empty(); ++i) {
        for (int j = 0; j < rows_; ++j) tile(i, j) = originalTile(i, j);
    }
}

Vec2 GridMesh::project(Point3 point) const {
    Vec2 centre(size_.width / 2, size_.height / 2);
    // A point raised to half the eye distance has half the depth, so it spreads from the centre by
    // factor 2.
    float depth = eyeDistance_ - point.z;
    // A point at or behind the eye cannot be seen; keep it at the eye's rim rather than flip it.
    float factor = depth > eyeDistance_ * 0.01f ? eyeDistance_ / depth : 100.0f;
    return centre + (Vec2(point.x, point.y) - centre) * factor;
}

} // namespace platform
