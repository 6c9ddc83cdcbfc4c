#include "map/MapCanvas.h"

#include "skin/Palette.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

namespace brellix {

MapCanvas::MapCanvas(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
    setFillColor(QColor(Palette::sea));
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
    // A drag on the map is never a swipe of what lies around it.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    connect(this, &MapCanvas::insetsChanged, this, &MapCanvas::updateFrame);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void MapCanvas::setMap(MapModel *map)
{
    if (m_map)
        m_map->disconnect(this);
    m_gestures.reset();
    m_map = map;
    if (map) {
        m_gestures.emplace(*map);
        connect(map, &MapModel::changed, this, &QQuickItem::polish);
    }
    updateFrame();
    emit mapChanged();
}

void MapCanvas::paint(QPainter *painter)
{
    if (!m_map)
        return;
    QSemaphore painted;
    const auto paintLayers = [&] {
        for (const MapLayer *layer : m_map->visibleLayers())
            layer->paint(*painter, m_map->camera().viewport());
        painted.release();
    };
    // Unless it runs on the global pool, a painter hands every few rows to that pool and waits.
    // One hand-over for the frame costs far less than those hundreds, above all on a busy device.
    if (!QThreadPool::globalInstance()->tryStart(paintLayers))
        paintLayers();
    painted.acquire();
}

bool MapCanvas::event(QEvent *event)
{
    if (!m_map)
        return QQuickPaintedItem::event(event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        showTooltip({});
        m_gestures->handle(*static_cast<QPointerEvent *>(event));
        break;
    case QEvent::MouseButtonDblClick:
        // The gestures find double taps themselves, for mouse and finger alike.
        break;
    case QEvent::Wheel:
        m_gestures->turnWheel(*static_cast<QWheelEvent *>(event));
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QPointF position = static_cast<QHoverEvent *>(event)->position();
        showTooltip(m_map->tooltipAt(position), position);
        break;
    }
    case QEvent::HoverLeave:
        showTooltip({});
        break;
    default:
        return QQuickPaintedItem::event(event);
    }
    event->accept();
    return true;
}

void MapCanvas::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickPaintedItem::geometryChange(now, before);
    updateFrame();
}

void MapCanvas::updatePolish()
{
    if (!m_map)
        return;
    m_map->initialise();
    // Labels and tiles are costly, and can wait while another page shows in the map's place.
    if (!isVisible())
        return;
    for (MapLayer *layer : m_map->visibleLayers())
        layer->prepare(m_map->camera().viewport());
    update();
}

void MapCanvas::mouseUngrabEvent()
{
    if (m_gestures)
        m_gestures->cancel();
}

void MapCanvas::touchUngrabEvent()
{
    mouseUngrabEvent();
}

void MapCanvas::updateFrame()
{
    if (m_map)
        m_map->camera().setFrame(size(), {m_leftInset, m_topInset, m_rightInset, m_bottomInset});
    polish();
}

void MapCanvas::showTooltip(const QString &text, QPointF position)
{
    if (std::exchange(m_tooltip, text) == text)
        return;
    m_tooltipPosition = position;
    emit tooltipChanged();
}

} // namespace brellix
