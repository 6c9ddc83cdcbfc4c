#pragma once

#include "basemap/Land.h"

#include <QImage>

namespace brellix {

/// Sea, land and a soft coastline in the theme's colours, as a picture with a small colour table.
QImage paintTile(TileId tile, const Land &land);

} // namespace brellix
