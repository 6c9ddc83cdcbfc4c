#include "voyage/Catalogue.h"

#include "dto/business/ShipRecords.h"
#include "platform/Texts.h"

#include <cmath>

namespace brellix::Catalogue {
namespace {

QVariantList itemsOf(const QVariant &reply)
{
    return amf::items(reply).value_or(QVariantList());
}

QString textOf(const QVariant &item, const char *name)
{
    return amf::text(amf::member(item, name));
}

// One unset consumption would spread through every sum, and the whole bunker cost would read 0.
double figure(double particular)
{
    return std::isfinite(particular) ? particular : 0;
}

} // namespace

QString noVesselLabel()
{
    return Texts::get("eSelectVessel");
}

QList<ShipItem> readShipList(const QVariant &reply)
{
    QList<ShipItem> ships = {{.data = "", .label = noVesselLabel()}};
    for (const QVariant &item : itemsOf(reply))
        ships.append({.data = textOf(item, "shipID"), .label = textOf(item, "shipName")});
    return ships;
}

std::optional<VesselObject> readVessel(const QVariant &reply)
{
    const auto ship = amf::fromValue<OutParamATEstiShipQry>(itemsOf(reply).value(0));
    if (!ship)
        return std::nullopt;
    return VesselObject{
        .ShipID = ship->shipID.value_or(""),
        .ShipName = ship->shipName.value_or(""),
        .SpeedType = "2",
        .FOType = ship->fOType.value_or(""),
        .DOType = ship->dOType.value_or(""),
        .SpeedBallast = figure(ship->ballastEcoSpeed),
        .SpeedLaden = figure(ship->ladenEcoSpeed),
        .FOBallast = figure(ship->fOEcoBallast),
        .FOLaden = figure(ship->fOEcoLaden),
        .FOPortIdle = figure(ship->fOPortIdle),
        .FOPortWork = figure(ship->fOPortWork),
        .DOSea = figure(ship->dOBallast),
        .DOBallast = figure(ship->dOBallast),
        .DOPortIdle = figure(ship->dOPortIdle),
        .DOPortWork = figure(ship->dOPortWork),
    };
}

QList<DictItem> readDictionary(const QVariant &reply, int dictTypeID)
{
    QList<DictItem> entries;
    for (const QVariant &item : itemsOf(reply)) {
        if (amf::number(amf::member(item, "dictTypeID")) != dictTypeID)
            continue;
        entries.append({.label = textOf(item, "dictName"),
                        .data = textOf(item, "dictID"),
                        .remark = textOf(item, "remark")});
    }
    return entries;
}

} // namespace brellix::Catalogue
