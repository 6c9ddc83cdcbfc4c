/*
 * Strokes a rounded outline with a vertical gradient and repaints when a property changes.
 */
#include "skin/GradientOutline.h"

#include <QPainter>

namespace brellix {

GradientOutline::GradientOutline(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &GradientOutline::changed, this, [this] { update(); });
}

void GradientOutline::paint(QPainter *painter)
{
    QLinearGradient shade(0, 0, 0, height());
    shade.setStops({{0, m_topColor}, {1, m_bottomColor}});
    // A pen is centred on its path. With a line of 4 and a radius of 10, the path moves in by 2
    // and takes a radius of 8, so the outer edge keeps 10.
    const double inset = m_lineWidth / 2;
    const double radius = std::max(m_radius - inset, 0.0);
    painter->setPen(QPen(shade, m_lineWidth));
    painter->drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius, radius);
}

} // namespace brellix
