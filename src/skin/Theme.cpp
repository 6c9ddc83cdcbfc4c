/*
 * Scales sizes to the device's DPI class and registers a fallback font.
 */
#include "skin/Theme.h"

#include "session/GClient.h"

#include <QFont>

namespace brellix {

Theme::Theme()
{
    // Inter has no Chinese characters.
    QFont::insertSubstitution(fontFamily, "WenQuanYi Micro Hei");
}

int Theme::dp(double size)
{
    // For class 320, dp(10) is 13.33, cut to 13; for class 120, dp(1) is 0.5, cut to 0 and raised
    // to 1.
    const int pixels = static_cast<int>(size * currentDpiClass() / 240);
    return size > 0 ? std::max(pixels, 1) : pixels;
}

QColor Theme::withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

int Theme::currentDpiClass()
{
    return qRound(GClient::getInstance().dpiRate() * 240);
}

} // namespace brellix
