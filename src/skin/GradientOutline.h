#pragma once

#include <QQuickPaintedItem>

namespace brellix {

/// A line just inside the item's edge, shaded from top to bottom as a Rectangle's border cannot be.
class GradientOutline : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor topColor MEMBER m_topColor NOTIFY changed)
    Q_PROPERTY(QColor bottomColor MEMBER m_bottomColor NOTIFY changed)
    Q_PROPERTY(double lineWidth MEMBER m_lineWidth NOTIFY changed)
    /// Of the corners' outer side.
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY changed)

public:
    explicit GradientOutline(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    QColor m_topColor = Qt::transparent;
    QColor m_bottomColor = Qt::transparent;
    double m_lineWidth = 1;
    double m_radius = 0;
};

} // namespace brellix
