#pragma once

#include <QHashFunctions>

namespace brellix {

/// A tile of the grid that halves at each zoom, counted from the north-west corner of the world.
struct TileId
{
    int zoom = 0;
    int column = 0;
    int row = 0;

    /// The tile that holds this one, `steps` of zoom further out.
    TileId ancestor(int steps) const { return {zoom - steps, column >> steps, row >> steps}; }
    /// The row as a tile package counts it, from the south.
    int rowFromSouth() const { return (1 << zoom) - 1 - row; }

    auto operator<=>(const TileId &) const = default;

    friend size_t qHash(const TileId &tile, size_t seed = 0)
    {
        return qHashMulti(seed, tile.zoom, tile.column, tile.row);
    }
};

} // namespace brellix
