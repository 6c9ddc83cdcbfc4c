#pragma once

#include "map/Symbols.h"

/// How a voyage looks on the map.
namespace brellix::MapSymbols {

LineSymbol routeLine();

MarkerSymbols port();
TextSymbol portName(const QString &text);

MarkerSymbols notAllowed();
/// A main route point is larger than the others.
MarkerSymbols allowed(bool isMain);
MarkerSymbols via();

} // namespace brellix::MapSymbols
