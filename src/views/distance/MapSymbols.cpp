/*
 * Builds the symbols for a voyage on the map from two shared shapes, a disc with a pale ring and a
 * mark made of strokes. The functions hold no state and return a new value on each call, so
 * callers may keep or change what they get.
 */
#include "views/distance/MapSymbols.h"

namespace brellix::MapSymbols {
namespace {

using enum MarkerSymbol::Style;

// Written as 0xRRGGBB with a zero alpha byte, so each use names its own opacity through
// translucent.
constexpr QRgb BLACK = 0x000000;
constexpr QRgb BLUE = 0x149DD5;
constexpr QRgb PALE = 0xEDEDED;
constexpr QRgb RED = 0x990000;
constexpr QRgb WHITE = 0xFFFFFF;

MarkerSymbol ringedDisc(double size, QColor colour)
{
    return {Circle, size, colour, {translucent(WHITE, 0.8), 4}};
}

MarkerSymbol strokes(MarkerSymbol::Style style, double size, QColor colour)
{
    return {style, size, colour, {colour, 4}};
}

} // namespace

LineSymbol routeLine()
{
    return {translucent(RED, 0.7), 2};
}

MarkerSymbols port()
{
    return {ringedDisc(22, translucent(BLUE, 0.8))};
}

TextSymbol portName(const QString &text)
{
    return {.text = text, .colour = translucent(RED, 0.8), .size = 20, .bold = true, .offset = 25};
}

MarkerSymbols notAllowed()
{
    return {ringedDisc(22, translucent(BLACK, 0.5)), strokes(X, 22, translucent(RED, 0.5))};
}

MarkerSymbols allowed(bool isMain)
{
    return {ringedDisc(isMain ? 30 : 22, translucent(RED, 0.5))};
}

MarkerSymbols via()
{
    return {{Circle, 30, translucent(RED, 0.7), {}}, strokes(Cross, 20, translucent(PALE, 0.7))};
}

} // namespace brellix::MapSymbols
