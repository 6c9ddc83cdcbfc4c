#pragma once

#include "map/MapModel.h"

#include <QVariantAnimation>

class QPointerEvent;
class QWheelEvent;

namespace brellix {

/// Turns a mouse or fingers into taps on a map and moves of its camera.
class MapGestures
{
public:
    explicit MapGestures(MapModel &map);

    /// Takes every press, move and release.
    void handle(const QPointerEvent &event);
    void turnWheel(const QWheelEvent &event);
    /// Forgets the gesture under way.
    void cancel() { m_fingers.clear(); }

private:
    /// Positions by the finger's id.
    using Fingers = QMap<int, QPointF>;

    struct Tap
    {
        QPointF position;
        quint64 milliseconds = 0;
    };

    void follow(const Fingers &fingers);
    void tap(const Tap &tap);
    void glide(QPointF focus, double steps);
    double scale() const { return m_map.camera().viewport().scale; }

    MapModel &m_map;
    /// Where the fingers were when the map last followed them.
    Fingers m_fingers;
    bool m_mayBeTap = false;
    std::optional<Tap> m_lastTap;

    /// Its value is the steps of zoom that are still to come.
    QVariantAnimation m_glide;
    double m_stepsLeft = 0;
    QPointF m_focus;
};

} // namespace brellix
