/*
 * Hides the tiles one after another in a random order. prepare shuffles the tile indices into
 * order_, and deform hides the first part of that list, a part that grows with t.
 */
#include "platform/actions/TurnOffTiles.h"

#include <utility>

#include "Autoreleased.h"
#include "GridRandom.h"

namespace platform {

TurnOffTiles* TurnOffTiles::create(float duration, int columns, int rows, unsigned seed) {
    return autoreleased(new TurnOffTiles(duration, columns, rows, seed));
}

TurnOffTiles::TurnOffTiles(float duration, int columns, int rows, unsigned seed)
    : GridAction(duration, columns, rows, GridMesh::Kind::Tiles),
      seed_(seed) {}

TurnOffTiles* TurnOffTiles::clone() const { return create(duration_, columns(), rows(), seed_); }

void TurnOffTiles::prepare(GridMesh& mesh) {
    int count = mesh.columns() * mesh.rows();
    order_.resize(std::size_t(count));
    for (int k = 0; k < count; ++k) order_[std::size_t(k)] = k;
    GridRandom random(seed_ + 1);
    for (int k = count - 1; k > 0; --k) {
        auto other = random.below(std::uint32_t(k + 1));
        std::swap(order_[std::size_t(k)], order_[other]);
    }
}

void TurnOffTiles::deform(GridMesh& mesh, float t) {
    auto count = order_.size();
    // With 12 tiles, t = 0.5 hides 6. From t = 1 the full count is taken directly, so rounding
    // cannot leave a last tile showing.
    auto off = t >= 1 ? count : std::size_t(t * float(count));
    for (std::size_t k = 0; k < count; ++k) {
        int index = order_[k];
        // Visibility is written for every tile both ways, so a smaller t shows tiles again.
        mesh.tile(index / mesh.rows(), index % mesh.rows()).visible = k >= off;
    }
}

} // namespace platform
