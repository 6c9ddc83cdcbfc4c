/*
 * Turns a tap on the map into an edit of the voyage. A tap is matched first to a port marker, then
 * to a visible route point, and the info window offers a list whose picked row number is cast to
 * an action or state. Moving a port and sailing via a route point need a second list, which
 * replaces the first. The edits go straight into the working voyage, and rotationEdited follows
 * once they are done. The lists work on copies of the entry, because the marker arrays can be
 * rebuilt while a list is open.
 */
#include "views/distance/MarkerMenus.h"

#include "session/AppHost.h"
#include "session/GClient.h"
#include "views/VoyageTexts.h"
#include "voyage/DataUtils.h"

namespace brellix {
namespace {

using VoyageTexts::nameOf;
using VoyageTexts::shortPortName;

/// Pixels at 240 dpi, across and up or down from the middle of a marker.
constexpr double REACH = 30;

QStringList textsOf(QStringList keys)
{
    for (QString &key : keys)
        key = Texts::get(key);
    return keys;
}

const QList<PortObject> &rotation()
{
    return openEstimate().pData;
}

/// False when the rotation held no row with that id.
bool removeFromRotation(const QString &portID)
{
    const qsizetype before = rotation().size();
    // A port can stand in several rows, and each removal shifts the rows behind it, so the index
    // is looked up anew every time. It ends when getPortIdx gives a negative number.
    for (qsizetype row = voyage().getPortIdx(portID); row >= 0; row = voyage().getPortIdx(portID))
        voyage().removePort(row);
    return rotation().size() < before;
}

} // namespace

MarkerMenus::MarkerMenus(MapModel &map, const PortMarkers &ports, RoutePoints &routePoints)
    : m_map(map), m_ports(ports), m_routePoints(routePoints), m_infoWindow(map)
{
    connect(&map, &MapModel::tapped, this, &MarkerMenus::mapClickhandler);
}

void MarkerMenus::mapClickhandler(QPointF tap)
{
    // Comes before the hit test, so a tap on empty water closes the open list too.
    m_infoWindow.close();
    // Where a port and a route point are both in reach, the port wins.
    if (const PortRotationEntry *port = getClickedPort(tap))
        offerActions(*port);
    else if (const RoutePointEntry *routePoint = getClickedRoute(tap))
        offerStates(*routePoint);
}

const PortRotationEntry *MarkerMenus::getClickedPort(QPointF tap) const
{
    for (const PortRotationEntry &entry : m_ports.portRotationArr()) {
        // The first entry in reach is taken, not the nearest.
        if (isWithinReach(entry.point, tap))
            return &entry;
    }
    return nullptr;
}

const RoutePointEntry *MarkerMenus::getClickedRoute(QPointF tap) const
{
    if (!m_routePoints.isShown())
        return nullptr;
    for (const RoutePointEntry &entry : m_routePoints.routeArr()) {
        // A hidden route point keeps its place in the array but must not answer a tap.
        if (entry.graphic->isVisible() && isWithinReach(entry.graphic->point(), tap))
            return &entry;
    }
    return nullptr;
}

bool MarkerMenus::isWithinReach(MapPoint point, QPointF tap) const
{
    const QPointF away = m_map.screenPosition(point, tap) - tap;
    // The reach is a square, not a circle, with its edge left out. At a rate of 0.5 it is 15
    // pixels, so a tap 14 across and 14 up still hits, and one 15 across does not.
    const double reach = REACH * GClient::getInstance().dpiRate();
    return std::abs(away.x()) < reach && std::abs(away.y()) < reach;
}

void MarkerMenus::offerActions(const PortRotationEntry &entry)
{
    // The rows must stay in the order of PortMarkerAction, as the row number is cast to it: row 1
    // is MoveUp.
    m_infoWindow.show({
        .name = "portActionList",
        .anchor = entry.point,
        .title = entry.port.label,
        .rows = textsOf({"actDeletePort", "actMoveUpPort", "actMoveDownPort", "actMoveToPort"}),
        .picked = [this, entry](int row) { selectActionPosition(entry, PortMarkerAction(row)); },
    });
}

void MarkerMenus::selectActionPosition(const PortRotationEntry &entry, PortMarkerAction action)
{
    switch (action) {
    case PortMarkerAction::Delete:
        voyage().removePort(entry.row);
        break;
    case PortMarkerAction::MoveUp:
        voyage().upMovePort(entry.row);
        break;
    case PortMarkerAction::MoveDown:
        voyage().downMovePort(entry.row);
        break;
    case PortMarkerAction::MoveTo:
        // Returns without the signal, since nothing has moved yet; the second list sends it.
        return offerPortPositions(entry);
    }
    emit rotationEdited();
}

void MarkerMenus::offerPortPositions(const PortRotationEntry &entry)
{
    // Position 0 is the front, and position n + 1 is the place after row n.
    QStringList positions{Texts::get("firstPostion")};
    for (const PortObject &row : rotation())
        positions.append(Texts::get("afterPostion") + ' ' + shortPortName(nameOf(row)));

    // Taking the row out shifts the later ones down by one. With from = 1, the place after row 2
    // is position 3 and becomes 2, while position 0 stays 0. The place after the row itself,
    // position 2, becomes 1 and leaves it where it was.
    const auto move = [this, from = entry.row](int position) {
        // The positions count the row that is to move.
        voyage().movePort(from, position > from ? position - 1 : position);
        emit rotationEdited();
    };
    m_infoWindow.show({
        .name = "voyRotationList",
        .anchor = entry.point,
        .title = Texts::get("portPositionDec"),
        .rows = positions,
        .picked = move,
    });
}

void MarkerMenus::offerStates(const RoutePointEntry &entry)
{
    // Built in advance, so that later steps can insert it as a row without the route point entry.
    PortObject via{.PortID = entry.routePointID, .PortName = entry.routePointName};
    via.setTask(PortObject::TASK_ROUTING, PortObject::TASK_ROUTING);
    const MapPoint point = entry.graphic->point();
    m_infoWindow.show({
        .name = "routeStateList",
        .anchor = point,
        .title = entry.routePointName,
        .rows = textsOf({"notAllowViaRoute", "allowViaRoute", "viaRoute"}),
        .picked = [this, via, point](int row) { selectRouteState(via, point, RouteState(row)); },
    });
}

void MarkerMenus::selectRouteState(const PortObject &via, MapPoint point, RouteState state)
{
    if (state == RouteState::Via)
        return offerViaPositions(via, point);
    // A point that is no longer sailed via must leave the rotation. The signal is sent only if a
    // row really went, as a mere change of state leaves the voyage alone.
    const bool wasInRotation = removeFromRotation(via.PortID);
    m_routePoints.changeRouteState(via.PortID, state);
    if (wasInRotation)
        emit rotationEdited();
}

// Nothing changes until a position is picked, for the user may still think better of it.
void MarkerMenus::offerViaPositions(const PortObject &via, MapPoint point)
{
    QStringList others;
    for (const PortObject &row : rotation()) {
        // Leaves out the point's own rows, so that a picked row number fits the rotation as it is
        // after their removal.
        if (row.PortID != via.PortID)
            others.append(nameOf(row));
    }
    if (others.isEmpty())
        return AppHost::current().showAlertMsg(Texts::get("routePositionAlert"));

    m_infoWindow.show({
        .name = "voyRotationList",
        .anchor = point,
        .title = Texts::get("routePositionDec"),
        .rows = others,
        .picked = [this, via](int row) { selectRoutePosition(via, row); },
    });
}

void MarkerMenus::selectRoutePosition(const PortObject &via, int pickedRow)
{
    // Must come first, because pickedRow counts the rows without this point. With ports A, B and
    // C, picking B gives min(2, 2) = 2, between B and C; picking C gives min(3, 2) = 2, the same
    // place. With a single port the place is 0, in front of it.
    removeFromRotation(via.PortID);
    // After the picked port, but a voyage does not end at sea.
    const qsizetype place = std::min<qsizetype>(pickedRow + 1, rotation().size() - 1);
    voyage().insertPort(place, via);
    m_routePoints.changeRouteState(via.PortID, RouteState::Via);
    emit rotationEdited();
}

} // namespace brellix
