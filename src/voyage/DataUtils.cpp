#include "voyage/DataUtils.h"

#include "data/Constant.h"
#include "data/LocalDataManager.h"
#include "estimate/EstimateRecord.h"
#include "voyage/Schedule.h"

#include <algorithm>

namespace brellix {
namespace {

constexpr int TASK_TYPES = 31003;
constexpr int QUANTITY_UNITS = 20101;

QList<LegPoint> portsOf(const QList<RouteLeg> &legs)
{
    QList<LegPoint> ports;
    for (const RouteLeg &leg : legs) {
        if (ports.isEmpty())
            ports.emplace_back(leg.route.value(0)).gVal = 0;
        ports.emplace_back(leg.route.value(leg.route.size() - 1)).gVal = leg.distance;
    }
    return ports;
}

/// Two texts that name the same codes in another order avoid the same.
QStringList exclusionCodes(const QString &exclusions)
{
    QStringList codes = exclusions.split(',', Qt::SkipEmptyParts);
    codes.sort();
    codes.removeDuplicates();
    return codes;
}

} // namespace

DataUtils::DataUtils(singletonEnforcer)
    : departuredate(Platform::clock().now()), etaDate(departuredate)
{
    queryDictionary(TASK_TYPES, taskTypeList);
    queryDictionary(QUANTITY_UNITS, quantityUnitList);

    const QString stored = LocalDataManager::getGlobalData(Constant::EXC_ROUTE_STR).toString();
    if (!stored.isEmpty())
        defaultExRouteStr = stored;
    excRouteStr = defaultExRouteStr;
}

void DataUtils::resetData()
{
    departuredate = etaDate = Platform::clock().now();
    speed = LocalDataManager::getDefaultSpeed();
    // Or the new voyage would not sail at the speed that the picker shows.
    useOneSpeed = true;
    excRouteStr = defaultExRouteStr;
    ttlDistance = ttlTime = ttlSeaTime = 0;
    routePoints.clear();
    routePorts.clear();
    estiInputData = {};
    ++m_estimateSerial;
    adArr.clear();
}

void DataUtils::loadRecordData(const QJsonObject &document)
{
    OpenedEstimate opened = readEstimateRecord(document);
    estiInputData = std::move(opened.input);
    ++m_estimateSerial;
    departuredate = opened.departuredate.value_or(departuredate);
    speed = opened.speed.value_or(speed);
    useOneSpeed = opened.useOneSpeed.value_or(useOneSpeed);
    excRouteStr = opened.excRouteStr.value_or(excRouteStr);
    if (opened.routePoints) {
        routePoints = *opened.routePoints;
        // The estimate was saved with the exclusions that its legs were found under.
        m_legsExclusions = excRouteStr;
    }
    routePorts = portsOf(routePoints);
    ttlDistance = opened.ttlDistance.value_or(ttlDistance);
    ttlTime = opened.ttlTime.value_or(ttlTime);
    ttlSeaTime = opened.ttlSeaTime.value_or(ttlSeaTime);
    // These two spoke of the estimate that was open before.
    portChanged = needReCalculate = false;
}

void DataUtils::buildDistanceResult(const QList<RouteLeg> &legs, const QString &exclusions)
{
    routePoints = legs;
    m_legsExclusions = exclusions;
    routePorts = portsOf(legs);
    ttlDistance = 0;
    for (const RouteLeg &leg : legs)
        ttlDistance += leg.distance;
}

bool DataUtils::legsFitRows() const
{
    return !routePorts.isEmpty()
           && std::ranges::equal(routePorts, estiInputData.pData, {}, &LegPoint::wc,
                                 &PortObject::PortID)
           && asksToAvoid(m_legsExclusions);
}

bool DataUtils::asksToAvoid(const QString &exclusions) const
{
    return exclusionCodes(exclusions) == exclusionCodes(excRouteStr);
}

void DataUtils::buildPortResult()
{
    ttlTime = ttlSeaTime = 0;
    if (legsFitRows())
        buildSchedule();
}

// Needs one entry of routePorts for each row.
void DataUtils::buildSchedule()
{
    QList<PortObject> &rows = estiInputData.pData;
    // A leg without a speed would take no time and burn no fuel.
    const double workingSpeed = speed > 0 ? speed : LocalDataManager::getDefaultSpeed();
    for (int i = 0; i < rows.size(); ++i) {
        PortObject &row = rows[i];
        row.no = i + 1;
        row.PortID = routePorts[i].wc;
        row.PortName = routePorts[i].wn;
        row.Distance = routePorts[i].gVal;
        if (i > 0 && (useOneSpeed || !(row.Speed > 0)))
            row.Speed = workingSpeed;
        else if (useOneSpeed)
            row.Speed = 0;
    }

    const Schedule::Totals totals = Schedule::layOut(rows, departuredate, dateFmt);
    if (!Schedule::isNotOneSpeed(rows))
        speed = rows[1].Speed;
    else if (totals.seaDays > 0)
        speed = totals.distance / (totals.seaDays * 24);

    const EstiInputData &input = estiInputData;
    ttlDistance = totals.distance;
    ttlTime = totals.days + input.marginSeaDays + input.marginIdleDays + input.marginWorkDays;
    ttlSeaTime = totals.seaDays + input.marginSeaDays;
    etaDate = Schedule::addDays(departuredate, ttlTime);

    // In this order, for the distance screen draws nothing while a calculation runs.
    setCalculating(false);
    needReCalculate = false;
    setNeedReDraw(true);
}

void DataUtils::setCalculating(bool calculating)
{
    if (std::exchange(m_isCalculating, calculating) != calculating)
        emit isCalculatingChanged();
}

void DataUtils::setNeedReDraw(bool needed)
{
    if (std::exchange(m_needReDraw, needed) != needed)
        emit needReDrawChanged();
}

void DataUtils::setShipList(const QList<ShipItem> &ships)
{
    if (std::exchange(m_shipList, ships) != ships)
        emit shipListChanged();
}

QString DataUtils::getQtyUintName(const QString &unitID) const
{
    return quantityUnitList.value(getQtyUintIdx(unitID)).label;
}

qsizetype DataUtils::getQtyUintIdx(const QString &unitID) const
{
    const auto unit = std::ranges::find(quantityUnitList, unitID, &DictItem::data);
    return unit == quantityUnitList.end() ? -1 : unit - quantityUnitList.begin();
}

} // namespace brellix
