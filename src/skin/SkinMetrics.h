#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// The geometry of a text input's skin, in device pixels.
struct TextInputMetrics
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int defaultHeight MEMBER defaultHeight CONSTANT)
    Q_PROPERTY(double borderSize MEMBER borderSize CONSTANT)
    Q_PROPERTY(int lineWidth READ lineWidth CONSTANT)
    Q_PROPERTY(int cornerRadius MEMBER cornerRadius CONSTANT)
    Q_PROPERTY(QString borderGraphic MEMBER borderGraphic CONSTANT)

public:
    /// The border in whole pixels. The software renderer loses the sides of a thinner one.
    int lineWidth() const { return qRound(borderSize); }
    /// The width of an input that takes `maxChars` characters; 0 stands for any number.
    Q_INVOKABLE double measuredWidth(int maxChars, double fontSize, double sidePaddings) const;

    bool operator==(const TextInputMetrics &) const = default;

    int defaultWidth = 0;
    int defaultHeight = 0;
    double borderSize = 0;
    int cornerRadius = 0;
    /// A drawing of the folder `borders`; none for a skin that draws its own line.
    QString borderGraphic;
};

/// The geometry of a callout, in device pixels.
struct CalloutMetrics
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int backgroundCornerRadius MEMBER backgroundCornerRadius CONSTANT)
    Q_PROPERTY(int frameThickness MEMBER frameThickness CONSTANT)
    Q_PROPERTY(int arrowWidth MEMBER arrowWidth CONSTANT)
    Q_PROPERTY(int arrowHeight MEMBER arrowHeight CONSTANT)
    Q_PROPERTY(int contentCornerRadius MEMBER contentCornerRadius CONSTANT)

public:
    bool operator==(const CalloutMetrics &) const = default;

    int backgroundCornerRadius = 0;
    int frameThickness = 0;
    int arrowWidth = 0;
    int arrowHeight = 0;
    int contentCornerRadius = 0;
};

/// Skins are not scaled: each has a row of sizes for a DPI class, and takes the row of 160 dpi for
/// a class that has none.
namespace SkinMetrics {

TextInputMetrics myTextInput(int dpiClass);
TextInputMetrics signUpTextInput(int dpiClass);
TextInputMetrics orvoTextInput(int dpiClass);
CalloutMetrics callout(int dpiClass);

} // namespace SkinMetrics
} // namespace brellix
