// What the voyage asks of the services.

#include "voyage/DataUtils.h"

#include "dto/business/CatalogueRecords.h"
#include "dto/business/RouteRecords.h"
#include "dto/business/ShipRecords.h"
#include "service/BusinessServices.h"
#include "session/AppHost.h"
#include "session/GClient.h"

#include <algorithm>

namespace brellix {
namespace {

/// The rows take their ports from the legs, and would lose one that has no code.
bool namesItsPorts(const RouteLeg &leg)
{
    return !leg.route.first().wc.isEmpty() && !leg.route.last().wc.isEmpty();
}

} // namespace

void DataUtils::getDistance()
{
    dropEmptyRows();
    setCalculating(estiInputData.pData.size() >= 2);
    if (!m_isCalculating)
        return;

    InParamATCalcDis4Mobile request;
    request.OperID = GClient::getInstance().userInfo.OperID;
    request.PortStr = createPortStr();
    request.ExcRoutePoint = m_askedExclusions = excRouteStr;

    const auto result = [this, serial = m_estimateSerial, ports = portIDs(),
                         exclusions = excRouteStr](const QVariant &reply) {
        // A reply to an earlier request may lead through a passage closed since.
        if (serial == m_estimateSerial && ports == portIDs() && exclusions == m_askedExclusions)
            takeDistanceReply(amf::text(reply));
        setCalculating(false);
    };
    const auto fault = [this](const Fault &fault) { takeDistanceFault(fault); };
    ATServiceLocator::getInstance().doBusiness(
        request, m_distanceGuard.watch(
                     {.owner = this, .result = result, .fault = fault}, [this] { getDistance(); },
                     [this] { setCalculating(false); }));
}

void DataUtils::takeDistanceReply(const QString &text)
{
    const auto legs = readDistanceReply(text);
    // The service may know a port under another id, so the ids are not compared.
    if (!legs || legs->size() + 1 != estiInputData.pData.size()
        || !std::ranges::all_of(*legs, namesItsPorts)) {
        // Or the route that is still on the map would pass for the answer.
        AppHost::current().showAlertMsg(Texts::get("dNoRoute"), 0, this);
        return;
    }
    buildDistanceResult(*legs, m_askedExclusions);
    // Legs that pass where the user has closed the way since must not be drawn.
    ttlTime = ttlSeaTime = 0;
    if (asksToAvoid(m_askedExclusions))
        buildSchedule();
    portChanged = false;
    AppHost::current().closeAlertMsgs(this);
}

void DataUtils::takeDistanceFault(const Fault &fault)
{
    setCalculating(false);
    if (isSignedInElsewhere(fault))
        AppHost::current().loginOut(true);
    else
        AppHost::current().showAlertMsg(Texts::get("dConnectFailed"), 0, this);
}

void DataUtils::doQueryShipList()
{
    InParamSIShipSimpleInfoQry request;
    request.OperID = GClient::getInstance().userInfo.OperID;
    request.QryParticular = "false";

    const auto result = [this](const QVariant &reply) {
        setShipList(Catalogue::readShipList(reply));
    };
    SIServiceLocator::getInstance().doBusiness(
        request,
        m_shipListGuard.watch({.owner = this, .result = result}, [this] { doQueryShipList(); }));
}

void DataUtils::doQueryShipDetail(const QString &shipID)
{
    InParamATEstiShipQry request;
    request.OperID = GClient::getInstance().userInfo.OperID;
    request.ShipID = shipID;

    m_askedShipID = shipID;
    const auto isWanted = [this, shipID, serial = m_estimateSerial] {
        return serial == m_estimateSerial && shipID == m_askedShipID;
    };
    const auto result = [this, isWanted](const QVariant &reply) {
        if (isWanted())
            takeVessel(Catalogue::readVessel(reply));
    };
    const auto fault = [result](const Fault &) { result({}); };
    const auto retry = [this, isWanted, shipID] {
        if (isWanted())
            doQueryShipDetail(shipID);
    };
    ATServiceLocator::getInstance().doBusiness(
        request, m_shipDetailGuard.watch({.owner = this, .result = result, .fault = fault}, retry));
}

void DataUtils::takeVessel(const std::optional<VesselObject> &vessel)
{
    if (!vessel) {
        emit vesselMissed();
        return;
    }
    estiInputData.vData = *vessel;
    estiInputData.shipID = vessel->ShipID;
    if (vessel->SpeedLaden > 0)
        speed = vessel->SpeedLaden;
    emit vesselArrived();
}

void DataUtils::queryDictionary(int dictTypeID, QList<DictItem> &list)
{
    InParamPAAllDictQry request;
    request.DictTypeID = dictTypeID;

    const auto result = [dictTypeID, &list](const QVariant &reply) {
        list = Catalogue::readDictionary(reply, dictTypeID);
    };
    PAServiceLocator::getInstance().doBusiness(request, {.owner = this, .result = result});
}

} // namespace brellix
