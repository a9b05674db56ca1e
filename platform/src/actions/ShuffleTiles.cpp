/*
 * Slides each tile in a straight line from its own cell to another one, chosen at random. prepare
 * fills destinations_ with a permutation of the tile indices, so it has to run before deform,
 * which reads one entry per tile.
 */
#include "platform/actions/ShuffleTiles.h"

#include <utility>

#include "Autoreleased.h"
#include "GridRandom.h"

namespace platform {

ShuffleTiles* ShuffleTiles::create(float duration, int columns, int rows, unsigned seed) {
    return autoreleased(new ShuffleTiles(duration, columns, rows, seed));
}

ShuffleTiles::ShuffleTiles(float duration, int columns, int rows, unsigned seed)
    : GridAction(duration, columns, rows, GridMesh::Kind::Tiles),
      seed_(seed) {}

ShuffleTiles* ShuffleTiles::clone() const { return create(duration_, columns(), rows(), seed_); }

void ShuffleTiles::prepare(GridMesh& mesh) {
    int count = mesh.columns() * mesh.rows();
    destinations_.resize(std::size_t(count));
    for (int k = 0; k < count; ++k) destinations_[std::size_t(k)] = k;
    GridRandom random(seed_ + 1);
    // Fisher-Yates: slot k swaps with one of the slots 0 to k, so each index stays in the list
    // exactly once and no two tiles share a cell.
    for (int k = count - 1; k > 0; --k) {
        auto other = random.below(std::uint32_t(k + 1));
        std::swap(destinations_[std::size_t(k)], destinations_[other]);
    }
}

void ShuffleTiles::deform(GridMesh& mesh, float t) {
    Size cell = mesh.cellSize();
    for (int i = 0; i < mesh.columns(); ++i) {
        for (int j = 0; j < mesh.rows(); ++j) {
            // Indices run column by column. With 4 rows, tile (1, 2) is entry 6; a destination of
            // 9 means column 2, row 1, so dx is +1 cell and dy is -1 cell, both scaled by t.
            int destination = destinations_[std::size_t(i * mesh.rows() + j)];
            float dx = float(destination / mesh.rows() - i) * cell.width * t;
            float dy = float(destination % mesh.rows() - j) * cell.height * t;
            GridMesh::Tile tile = mesh.originalTile(i, j);
            for (auto& corner : tile.corners) corner = {corner.x + dx, corner.y + dy, corner.z};
            mesh.tile(i, j) = tile;
        }
    }
}

} // namespace platform
