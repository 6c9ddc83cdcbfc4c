/*
 * Follows pointers from press to release and turns them into camera moves, taps and glides.
 * handle() compares the fingers of each event with m_fingers: the same set moves the map through
 * follow(), a changed set becomes the new starting point. A release that still counts as a tap
 * goes to tap(), which reports it or zooms in. Double taps and whole wheel notches share one
 * animation, fed by glide().
 */
#include "map/MapGestures.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPointerEvent>
#include <QStyleHints>

namespace brellix {
namespace {

// In pixels at 240 dpi.
constexpr double TAP_SLOP = 10;
constexpr double DOUBLE_TAP_SLOP = 40;

constexpr int GLIDE_MILLISECONDS = 180;
constexpr double STEPS_PER_NOTCH = 0.5;

/// From the first finger to the last; without length for a single one.
QLineF spanOf(const QMap<int, QPointF> &fingers)
{
    return {fingers.first(), fingers.last()};
}

} // namespace

MapGestures::MapGestures(MapModel &map) : m_map(map)
{
    m_glide.setDuration(GLIDE_MILLISECONDS);
    m_glide.setEasingCurve(QEasingCurve::OutQuad);
    m_glide.setEndValue(0.0);
    QObject::connect(
        &m_glide, &QVariantAnimation::valueChanged, &map, [this](const QVariant &left) {
            // Setting a new start value in glide() can report a value while the animation is
            // stopped. Taking that as progress would upset m_stepsLeft.
            if (m_glide.state() == QAbstractAnimation::Running) {
                // The camera moves by the difference: when 1 step was left and 0.75 is reported,
                // it zooms by 0.25.
                const double steps = std::exchange(m_stepsLeft, left.toDouble()) - left.toDouble();
                m_map.camera().move(m_focus, m_focus, steps);
            }
        });
}

void MapGestures::handle(const QPointerEvent &event)
{
    Fingers fingers;
    for (const QEventPoint &point : event.points())
        fingers.insert(point.id(), point.position());

    // After cancel(), fingers still down return in a move, not a begin, and so cannot end in a
    // tap.
    if (m_fingers.isEmpty())
        m_mayBeTap = event.isBeginEvent();
    if (fingers.size() > 1)
        m_mayBeTap = false;

    // When a finger joins or leaves, the map stays put for this event; following would make it
    // jump to the new middle.
    if (fingers.keys() == m_fingers.keys())
        follow(fingers);
    else
        m_fingers = fingers;

    for (const QEventPoint &point : event.points()) {
        if (point.state() != QEventPoint::Released)
            continue;
        m_fingers.remove(point.id());
        if (std::exchange(m_mayBeTap, false))
            tap({point.position(), event.timestamp()});
    }
}

void MapGestures::turnWheel(const QWheelEvent &event)
{
    // A turn of 120 is one notch and glides half a step; a turn of 12 moves 0.05 of a step at
    // once.
    const double notches = event.angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    // A touchpad sends many small turns, which are smooth as they are.
    if (std::abs(notches) < 1)
        m_map.camera().move(event.position(), event.position(), notches * STEPS_PER_NOTCH);
    else
        glide(event.position(), notches * STEPS_PER_NOTCH);
}

void MapGestures::follow(const Fingers &fingers)
{
    const QLineF from = spanOf(m_fingers);
    const QLineF to = spanOf(fingers);
    // m_fingers is left alone here, so slow creeping adds up from the press until it exceeds the
    // slop.
    if (m_mayBeTap && QLineF(from.p1(), to.p1()).length() < TAP_SLOP * scale())
        return;

    m_mayBeTap = false;
    m_lastTap.reset();
    m_fingers = fingers;
    // A span without length would make the logarithm infinite or undefined. Fingers going from 100
    // to 200 apart zoom in by log2(2) = 1 step.
    const bool pinches = from.length() > 0 && to.length() > 0;
    m_map.camera().move(from.center(), to.center(),
                        pinches ? std::log2(to.length() / from.length()) : 0);
}

void MapGestures::tap(const Tap &tap)
{
    const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Taking the last tap away means that a third quick tap starts afresh and does not zoom again.
    const std::optional<Tap> last = std::exchange(m_lastTap, std::nullopt);
    if (last && tap.milliseconds - last->milliseconds < interval
        && QLineF(last->position, tap.position).length() < DOUBLE_TAP_SLOP * scale())
        return glide(tap.position, 1);

    // Reported at once: waiting for a second tap would make every marker feel slow.
    m_lastTap = tap;
    emit m_map.tapped(tap.position);
}

void MapGestures::glide(QPointF focus, double steps)
{
    m_glide.stop();
    m_focus = focus;
    // What is left of a running glide is added: 0.3 steps to come and 1 more make 1.3, all around
    // the new focus.
    m_stepsLeft += steps;
    m_glide.setStartValue(m_stepsLeft);
    m_glide.start();
}

} // namespace brellix
