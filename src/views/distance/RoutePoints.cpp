/*
 * Keeps the points on the map and the voyage's exclusion string in step, in both directions. Rows
 * from the service become entries with a marker each, whose states are read from the rotation
 * first and the string second. When the user opens or closes a point, the string is made anew from
 * the entries; a tick of an area rule replaces just the area codes in it. The two rules have no
 * field of their own: they are parsed from the string at each reading.
 */
#include "views/distance/RoutePoints.h"

#include "dto/business/RouteRecords.h"
#include "service/BusinessServices.h"
#include "session/GClient.h"
#include "utils/StringUtils.h"
#include "views/distance/MapSymbols.h"
#include "voyage/DataUtils.h"

#include <algorithm>

namespace brellix {
namespace {

using enum RouteState;

constexpr char ASL_CODE[] = "-1";
constexpr char PIRACY_CODE[] = "-2";
constexpr int MAIN_LEVEL = 1;

QStringList excludedCodes()
{
    // Without SkipEmptyParts an empty string would give one empty code, and that would close each
    // entry that has no `wayPointID`.
    return voyage().excRouteStr.split(',', Qt::SkipEmptyParts);
}

QStringList areaCodes(bool asl, bool piracy)
{
    QStringList codes;
    if (asl)
        codes.append(ASL_CODE);
    if (piracy)
        codes.append(PIRACY_CODE);
    return codes;
}

bool isInRotation(const RoutePointEntry &entry)
{
    return !entry.routePointID.isEmpty() && voyage().getPortIdx(entry.routePointID) >= 0;
}

void setState(RoutePointEntry &entry, RouteState state, bool isMain = false)
{
    entry.state = state;
    entry.graphic->setSymbols(state == NotAllowed ? MapSymbols::notAllowed()
                              : state == Via      ? MapSymbols::via()
                                                  : MapSymbols::allowed(isMain));
}

double numberOf(const amf::Text &text)
{
    return StringUtils::strToNum(text.value_or(""));
}

} // namespace

RoutePoints::RoutePoints(MapModel &map)
    : m_map(map), m_routeLayer(map.addLayer<GraphicsLayer>("routeLayer"))
{
    m_routeLayer.setVisible(false);
    connect(&map.camera(), &Camera::zoomChanged, this, &RoutePoints::reDrawRoutes);
}

void RoutePoints::loadRoutePoints()
{
    InParamSPRoutePointQry request;
    request.OperID = GClient::getInstance().currentOperID();

    const auto result = [this](const QVariant &reply) {
        if (const auto rows = amf::items(reply))
            buildRouteGraphics(*rows);
    };
    SPServiceLocator::getInstance().doBusiness(request, {.owner = this, .result = result});
}

void RoutePoints::setShown(bool shown)
{
    if (m_routeArr.isEmpty())
        loadRoutePoints();
    m_routeLayer.setVisible(shown);
}

void RoutePoints::followVoyage()
{
    // The exchange stores the new serial and yields the old one, so this branch runs once per
    // estimate. `readStates` must come after it, because it takes closed points from the new
    // estimate's string.
    if (std::exchange(m_estimateSerial, voyage().estimateSerial()) != voyage().estimateSerial()) {
        // Only an estimate from the history comes with ports.
        m_keepsSavedExclusions = !openEstimate().pData.isEmpty();
        readStates();
        emit areasChanged();
    }
    for (RoutePointEntry &entry : m_routeArr) {
        // Acts only where rotation and state disagree, so a closed point outside the rotation
        // stays closed. One that enters the rotation becomes Via, and turns to Allowed, not back
        // to NotAllowed, when it leaves.
        if (isInRotation(entry) != (entry.state == Via))
            setState(entry, isInRotation(entry) ? Via : Allowed);
    }
}

void RoutePoints::changeRouteState(const QString &routePointID, RouteState state)
{
    const auto entry = std::ranges::find(m_routeArr, routePointID, &RoutePointEntry::routePointID);
    if (entry == m_routeArr.end())
        return;
    // Allowed to Via leaves the exclusions as they are; NotAllowed to either of the others, or
    // back, changes them.
    const bool changesExclusions = (entry->state == NotAllowed) != (state == NotAllowed);
    setState(*entry, state);
    if (changesExclusions) {
        // Has to be cleared first, or `storeExclusions` would return without writing. That call
        // also runs `followVoyage`, so a closed point set to Via ends as Allowed unless its port
        // is in the rotation by then.
        m_keepsSavedExclusions = false;
        storeExclusions();
        emit exclusionsEdited();
    }
}

void RoutePoints::storeExclusions()
{
    // Comes first because a new estimate may set `m_keepsSavedExclusions` here, and because the
    // states read below must fit the rotation.
    followVoyage();
    if (m_keepsSavedExclusions)
        return;
    voyage().excRouteStr = getExRouteListStr();
    emit areasChanged();
}

bool RoutePoints::aslCheck() const
{
    return excludedCodes().contains(ASL_CODE);
}

bool RoutePoints::piracyCheck() const
{
    return excludedCodes().contains(PIRACY_CODE);
}

void RoutePoints::setAslCheck(bool ticked)
{
    setAreas(ticked, piracyCheck());
}

void RoutePoints::setPiracyCheck(bool ticked)
{
    setAreas(aslCheck(), ticked);
}

void RoutePoints::showRouteNote()
{
    m_isNoteShown = !m_isNoteShown;
    emit isNoteShownChanged();
}

void RoutePoints::buildRouteGraphics(const QVariantList &rows)
{
    // The entries hold pointers to markers of this layer, so both are emptied together.
    m_routeArr.clear();
    m_routeLayer.clear();
    for (const QVariant &value : rows) {
        const auto row = amf::fromValue<OutParamSPRoutePointQry>(value);
        // The level is taken from the remark, so a row without one is dropped. "3.2" gives level
        // 3; text that is no number gives 0, which shows at every zoom.
        if (!row || row->remark.value_or("").isEmpty())
            continue;
        const auto point = MapPoint::fromDegrees(numberOf(row->longitude), numberOf(row->latitude));
        const QString name = row->routePointName.value_or("");
        m_routeArr.append({.routePointID = row->routePointID.value_or(""),
                           .routePointName = name,
                           .wayPointID = row->wayPointID.value_or(""),
                           .level = row->remark->section('.', 0, 0).toInt(),
                           .graphic = &m_routeLayer.addMarker(point, {}, name)});
    }
    // The markers were added without symbols; this gives them their look, and the next call hides
    // those too deep for the present zoom.
    readStates();
    reDrawRoutes();
}

void RoutePoints::readStates()
{
    const QStringList codes = excludedCodes();
    for (RoutePointEntry &entry : m_routeArr) {
        // The rotation wins: a point that is both a port of the voyage and in the string is Via.
        const RouteState state = isInRotation(entry)                ? Via
                                 : codes.contains(entry.wayPointID) ? NotAllowed
                                                                    : Allowed;
        setState(entry, state, entry.level == MAIN_LEVEL);
    }
}

void RoutePoints::reDrawRoutes()
{
    // At camera level 0 the limit is still 1, so the main points never vanish; at level 3, levels
    // up to 3 show.
    const int deepestShown = std::max(m_map.camera().level(), MAIN_LEVEL);
    for (const RoutePointEntry &entry : m_routeArr)
        entry.graphic->setVisible(entry.level <= deepestShown);
}

QString RoutePoints::getExRouteListStr() const
{
    QStringList closed;
    for (const RoutePointEntry &entry : m_routeArr) {
        if (entry.state == NotAllowed)
            closed.append(entry.wayPointID);
    }
    // With no point closed, the voyage's default is taken whole, which is how a changed default
    // reaches the string.
    if (closed.isEmpty())
        return voyage().defaultExRouteStr;
    return (areaCodes(aslCheck(), piracyCheck()) + closed).join(',');
}

void RoutePoints::setAreas(bool asl, bool piracy)
{
    // The point codes are kept even if no entry bears them. Taking out both area codes before
    // adding them again prevents duplicates: ticking piracy turns "-1,A" into "-1,-2,A".
    QStringList points = excludedCodes();
    points.removeAll(ASL_CODE);
    points.removeAll(PIRACY_CODE);
    voyage().excRouteStr = (areaCodes(asl, piracy) + points).join(',');
    emit areasChanged();
    emit exclusionsEdited();
}

} // namespace brellix
