/*
 * Gathers colours, sizes and skin geometry as constant properties that are filled in while the
 * object is made. The macros declare a property and its member under one name, so the two cannot
 * drift apart. The sizes depend on the rate in GClient, which Startup::init() has to set before
 * this object exists; a later change does not reach them.
 */
#pragma once

#include "skin/Palette.h"
#include "skin/SkinMetrics.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// clang-format off
#define THEME_VALUE(Type, name, value)         \
    Q_PROPERTY(Type name MEMBER name CONSTANT) \
    const Type name = value;
// THEME_COLOR(bar) declares a property bar and sets it to Palette::bar, so a name that Palette
// lacks does not compile.
#define THEME_COLOR(name) THEME_VALUE(QColor, name, Palette::name)
// The size is written for 240 dpi: THEME_SIZE(gap, 10) holds 20 for class 480. The value is then
// already scaled and must not go through dp() again.
#define THEME_SIZE(name, size) THEME_VALUE(int, name, dp(size))
// clang-format on

namespace brellix {

/// The colours and sizes of every layout. Sizes are device pixels for the GClient::dpiRate that
/// holds when the first layout is loaded.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Members are initialised in the order of their declaration, before the constructor's body. So
    // dpiClass must stay above the four metrics that read it.
    Theme();

    /// A size written for 240 dpi, in whole pixels of this device; a line never vanishes.
    Q_INVOKABLE static int dp(double size);
    // Replaces the colour's alpha, from 0 for clear to 1 for opaque, in a copy.
    Q_INVOKABLE static QColor withAlpha(QColor color, float alpha);

    // clang-format off
    THEME_COLOR(bar)
    THEME_COLOR(barRaised)
    THEME_COLOR(page)
    THEME_COLOR(settingsPage)
    THEME_COLOR(card)
    THEME_COLOR(divider)
    THEME_COLOR(outline)
    THEME_COLOR(ink)
    THEME_COLOR(recordInk)
    THEME_COLOR(muted)
    THEME_COLOR(inverseInk)
    THEME_COLOR(inverseMuted)
    THEME_COLOR(link)
    THEME_COLOR(positive)
    THEME_COLOR(negative)
    THEME_COLOR(inactive)
    THEME_COLOR(accent)
    THEME_COLOR(button)
    THEME_COLOR(buttonDown)
    THEME_COLOR(field)
    THEME_COLOR(fieldEditing)
    THEME_COLOR(accountField)
    THEME_COLOR(accountFieldOutline)
    THEME_COLOR(signIn)
    THEME_COLOR(signOut)
    THEME_COLOR(progress)
    THEME_COLOR(calculateTop)
    THEME_COLOR(calculateBottom)
    THEME_COLOR(calculateDownTop)
    THEME_COLOR(calculateDownBottom)
    THEME_COLOR(keypad)
    THEME_COLOR(keyTop)
    THEME_COLOR(keyBottom)
    THEME_COLOR(keyDownTop)
    THEME_COLOR(keyDownBottom)
    THEME_COLOR(overTop)
    THEME_COLOR(overBottom)
    THEME_COLOR(light)
    THEME_COLOR(shade)
    THEME_COLOR(sea)
    THEME_VALUE(double, disabledOpacity, 0.5)

    THEME_VALUE(QString, fontFamily, "Inter")
    THEME_SIZE(smallestFontSize, 10)
    THEME_SIZE(captionFontSize, 16)
    THEME_SIZE(smallFontSize, 18)
    THEME_SIZE(fontSize, 20)
    THEME_SIZE(titleFontSize, 22)
    THEME_SIZE(figureFontSize, 28)
    THEME_SIZE(keyFontSize, 32)
    THEME_SIZE(headlineFontSize, 34)

    THEME_SIZE(line, 1)
    THEME_SIZE(smallGap, 4)
    THEME_SIZE(gap, 10)
    THEME_SIZE(margin, 12)
    THEME_SIZE(padding, 16)
    THEME_SIZE(radius, 10)
    THEME_SIZE(cardRadius, 12)
    THEME_SIZE(smallIconSize, 24)
    THEME_SIZE(iconSize, 32)
    THEME_SIZE(rowHeight, 50)
    THEME_SIZE(titleHeight, 56)
    THEME_SIZE(barHeight, 64)
    THEME_SIZE(keypadHeight, 240)

    THEME_VALUE(int, transitionMs, 160)

    THEME_VALUE(int, dpiClass, currentDpiClass())
    THEME_VALUE(brellix::TextInputMetrics, myTextInput, SkinMetrics::myTextInput(dpiClass))
    THEME_VALUE(brellix::TextInputMetrics, signUpTextInput, SkinMetrics::signUpTextInput(dpiClass))
    THEME_VALUE(brellix::TextInputMetrics, orvoTextInput, SkinMetrics::orvoTextInput(dpiClass))
    THEME_VALUE(brellix::CalloutMetrics, callout, SkinMetrics::callout(dpiClass))
    // clang-format on

private:
    // Reads the rate anew on each call, while dpiClass keeps the value from construction. Being
    // static, it can serve the members' initialisers.
    static int currentDpiClass();
};

} // namespace brellix
