#pragma once

#include <array>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

// The deformed picture of a node under a grid effect. The node's content rectangle (0, 0) to size()
// is cut into columns x rows cells. Texture coordinates (u, v) run from 0 to 1 over the content,
// from its bottom-left corner (v grows upwards, as y does). Positions are in the node's content
// space (points); z points towards the viewer and only shows through project().
//
// Two kinds:
// - Vertices: (columns + 1) x (rows + 1) shared vertices; vertex (i, j) carries texture coordinate
//   (i / columns, j / rows). Drawn as two triangles per cell.
// - Tiles: columns x rows separate quads; tile (i, j) always shows the picture of cell (i, j), but
//   its corners may be anywhere, it may be switched off, and it carries its own opacity factor.
class GridMesh : public Ref {
public:
    enum class Kind { Vertices, Tiles };

    struct Point3 {
        float x = 0, y = 0, z = 0;
        constexpr bool operator==(const Point3&) const = default;
    };
    enum Corner { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3 };
    struct Tile {
        std::array<Point3, 4> corners;  // indexed by Corner
        bool visible = true;
        float opacity = 1;              // 0..1, multiplies the node's opacity for this tile
    };

    // nullptr when the grid has no cells.
    static GridMesh* create(Kind kind, int columns, int rows, Size size);

    Kind kind() const { return kind_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Size size() const { return size_; }
    Size cellSize() const { return {size_.width / float(columns_), size_.height / float(rows_)}; }

    // [SECTION] Vertices kind
    Point3 vertex(int column, int row) const { return vertices_[vertexIndex(column, row)]; }
    void setVertex(int column, int row, Point3 point) { vertices_[vertexIndex(column, row)] = point; }
    Point3 originalVertex(int column, int row) const;
    Vec2 texCoord(int column, int row) const;

    // [SECTION] Tiles kind
    const Tile& tile(int column, int row) const { return tiles_[tileIndex(column, row)]; }
    Tile& tile(int column, int row) { return tiles_[tileIndex(column, row)]; }
    // The tile in its cell, flat, on and opaque.
    Tile originalTile(int column, int row) const;
    // Texture coordinate of a corner of tile (column, row).
    Vec2 tileTexCoord(int column, int row, Corner corner) const;

    // Back to the flat, undeformed grid.
    void reset();

    // Where a deformed point appears when seen in perspective from an eye above the centre of the
    // grid (at the distance a 60 degree view of the content's height needs); z = 0 stays in place.
    Vec2 project(Point3 point) const;
    float eyeDistance() const { return eyeDistance_; }

private:
    GridMesh(Kind kind, int columns, int rows, Size size);
    std::size_t vertexIndex(int column, int row) const { return std::size_t(column) * std::size_t(rows_ + 1) + std::size_t(row); }
    std::size_t tileIndex(int column, int row) const { return std::size_t(column) * std::size_t(rows_) + std::size_t(row); }

    Kind kind_;
    int columns_;
    int rows_;
    Size size_;
    float eyeDistance_;
    std::vector<Point3> vertices_;
    std::vector<Tile> tiles_;
};

} // namespace platform
