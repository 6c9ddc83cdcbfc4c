#pragma once

#include "map/MapGestures.h"
#include "map/MapModel.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace brellix {

/// Draws a map and lets the user move it. It paints, because that looks the same under every
/// scene graph, the software one included.
class MapCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brellix::MapModel *map READ map WRITE setMap NOTIFY mapChanged REQUIRED)
    // How much of each edge bars cover.
    Q_PROPERTY(double leftInset MEMBER m_leftInset NOTIFY insetsChanged)
    Q_PROPERTY(double topInset MEMBER m_topInset NOTIFY insetsChanged)
    Q_PROPERTY(double rightInset MEMBER m_rightInset NOTIFY insetsChanged)
    Q_PROPERTY(double bottomInset MEMBER m_bottomInset NOTIFY insetsChanged)
    // Of the marker that the mouse rests on.
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY tooltipChanged)
    Q_PROPERTY(QPointF tooltipPosition READ tooltipPosition NOTIFY tooltipChanged)

public:
    explicit MapCanvas(QQuickItem *parent = nullptr);

    MapModel *map() const { return m_map; }
    void setMap(MapModel *map);

    QString tooltip() const { return m_tooltip; }
    QPointF tooltipPosition() const { return m_tooltipPosition; }

    void paint(QPainter *painter) override;

signals:
    void mapChanged();
    void insetsChanged();
    void tooltipChanged();

private:
    bool event(QEvent *event) override;
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void updatePolish() override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;

    void updateFrame();
    void showTooltip(const QString &text, QPointF position = {});

    QPointer<MapModel> m_map;
    std::optional<MapGestures> m_gestures;
    double m_leftInset = 0;
    double m_topInset = 0;
    double m_rightInset = 0;
    double m_bottomInset = 0;
    QString m_tooltip;
    QPointF m_tooltipPosition;
};

} // namespace brellix
