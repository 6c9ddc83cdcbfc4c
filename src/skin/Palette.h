/*
 * Holds the colours as compile-time constants, each made by rgb() from one number. The names that
 * Theme.h lists in THEME_COLOR have to match those here, so a constant is renamed in both places.
 */
#pragma once

#include <QColor>

/// The application's colours, named by role. QML reads them from Theme.
namespace brellix::Palette {

// Splits 0xRRGGBB into its channels: 0x12324A gives 0x12 = 18, 0x32 = 50 and 0x4A = 74. Red is not
// masked, so the value must lie between 0 and 0xFFFFFF. The result is opaque.
constexpr QColor rgb(int value)
{
    return {value >> 16, (value >> 8) & 0xFF, value & 0xFF};
}

// Surfaces
inline constexpr QColor bar = rgb(0x12324A);
inline constexpr QColor barRaised = rgb(0x1D4562);
inline constexpr QColor page = rgb(0xEEF3F5);
inline constexpr QColor settingsPage = rgb(0xF2F9F9);
// White is written out again for inverseInk, field, keyTop and light, so one role can change
// without the others.
inline constexpr QColor card = rgb(0xFFFFFF);
inline constexpr QColor divider = rgb(0xE1E8ED);
inline constexpr QColor outline = rgb(0xC5D1DA);

// Text and icons
inline constexpr QColor ink = rgb(0x1B2B38);
inline constexpr QColor recordInk = rgb(0x333333);
inline constexpr QColor muted = rgb(0x5B6B78);
inline constexpr QColor inverseInk = rgb(0xFFFFFF);
inline constexpr QColor inverseMuted = rgb(0xB4C6D4);
inline constexpr QColor link = rgb(0x0E7FB0);
inline constexpr QColor positive = rgb(0x009900);
// The same red is repeated in signOut, progress and here; a new shade for all three has to be set
// three times.
inline constexpr QColor negative = rgb(0x990000);
inline constexpr QColor inactive = rgb(0x999999);

// Controls
inline constexpr QColor accent = rgb(0xEB7E1D);
inline constexpr QColor button = rgb(0xE2EAF0);
inline constexpr QColor buttonDown = rgb(0xDDDDDD);
inline constexpr QColor field = rgb(0xFFFFFF);
inline constexpr QColor fieldEditing = rgb(0xFCF3CA);
inline constexpr QColor accountField = rgb(0xDEDEDE);
inline constexpr QColor accountFieldOutline = rgb(0xA0A0A0);
inline constexpr QColor signIn = rgb(0xEA6625);
inline constexpr QColor signOut = rgb(0x990000);
inline constexpr QColor progress = rgb(0x990000);
inline constexpr QColor calculateTop = rgb(0x3C9A14);
inline constexpr QColor calculateBottom = rgb(0x2F7F0C);
inline constexpr QColor calculateDownTop = rgb(0x358E0D);
inline constexpr QColor calculateDownBottom = rgb(0x25610A);
inline constexpr QColor keypad = rgb(0x565656);
inline constexpr QColor keyTop = rgb(0xFFFFFF);
inline constexpr QColor keyBottom = rgb(0xE9EBED);
inline constexpr QColor keyDownTop = rgb(0xAAAAAA);
inline constexpr QColor keyDownBottom = rgb(0x929496);
inline constexpr QColor overTop = rgb(0xBBBDBD);
inline constexpr QColor overBottom = rgb(0x9FA0A1);
// This and shade are opaque; Theme::withAlpha() makes a translucent copy.
inline constexpr QColor light = rgb(0xFFFFFF);
inline constexpr QColor shade = rgb(0x000000);

// The map
inline constexpr QColor sea = rgb(0xCFE3EE);
inline constexpr QColor land = rgb(0xF4F0E6);

} // namespace brellix::Palette
