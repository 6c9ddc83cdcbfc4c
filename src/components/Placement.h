#pragma once

#include <QQuickItem>

namespace brellix {

/// Where pop-ups stand.
class Placement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The frame of a pop-up that is centred on its owner and `gap` away from it, in the owner's
    /// coordinates. It stands below the owner if it fits there, else on the roomier side, and is
    /// moved and shortened to stay inside the window.
    Q_INVOKABLE static QRectF beside(QQuickItem *owner, QSizeF size, double gap);
};

} // namespace brellix
