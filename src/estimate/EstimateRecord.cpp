/*
 * Writes an estimate as compact JSON and reads it back. Reading has two stages: decodeEstiContent
 * parses the text and checks the form of its parts without touching an estimate, then
 * readEstimateRecord fills a fresh OpenedEstimate from the object, section by section. Records and
 * rows travel as plain maps through ObjectUtils, costs as XML texts inside the JSON. Some inputs
 * are not saved under keys of their own and come back from the vessel, the cost tree or the
 * result, so the sections depend on each other and on their order.
 */
#include "estimate/EstimateRecord.h"

#include "utils/DateFormatUtils.h"
#include "utils/ObjectUtils.h"
#include "utils/StringUtils.h"

#include <QJsonDocument>

#include <algorithm>

namespace brellix {
namespace {

using StringUtils::strToNum;

template <Record T>
QJsonObject toJson(const T &record)
{
    return QJsonObject::fromVariantMap(ObjectUtils::toPlain(record));
}

template <Record T>
QJsonArray toJson(const QList<T> &rows)
{
    QJsonArray json;
    for (const T &row : rows)
        json.append(toJson(row));
    return json;
}

template <Record T>
T fromJson(const QJsonValue &json)
{
    T record;
    // toObject gives an empty object for any other kind of value, so a malformed row reaches
    // applyClass as an empty map.
    ObjectUtils::applyClass(record, json.toObject().toVariantMap());
    return record;
}

QString textOf(const QJsonValue &json)
{
    return ObjectUtils::toText(json.toVariant());
}

double numberOf(const QJsonValue &json)
{
    // Going by way of text lets 3 and "3" in a document take the same path.
    return strToNum(textOf(json));
}

bool isAbsent(const QJsonValue &json)
{
    // A missing key reads as undefined and an explicit null as null; neither counts as damage.
    return json.isUndefined() || json.isNull();
}

bool isObjectOrAbsent(const QJsonValue &json)
{
    return isAbsent(json) || json.isObject();
}

bool isListOfRowsOrAbsent(const QJsonValue &json)
{
    // toArray turns anything but an array into an empty one, for which all_of is true. That is why
    // isArray is asked separately below.
    const QJsonArray rows = json.toArray();
    return isAbsent(json)
           || (json.isArray() && std::all_of(rows.begin(), rows.end(), [](const auto &row) {
                   return row.isObject();
               }));
}

bool isCostTextOrAbsent(const QJsonValue &json)
{
    // Only whether the text parses matters here; the items are dropped and reloadCosts parses the
    // text again.
    return isAbsent(json) || (json.isString() && CostItem::parse(json.toString()));
}

void appendNumbered(auto &rows, auto row)
{
    // Numbers run from 1 in list order and replace any number the row was saved with. If a
    // previous port was added as 1, the first row of the saved order becomes 2.
    row.no = int(rows.size()) + 1;
    rows.append(std::move(row));
}

void reloadVesselData(const QJsonValue &vesselData, EstiInputData &input)
{
    input.vData = fromJson<VesselObject>(vesselData);
    // The ship's id and name are saved only within the vessel record, so the input's copies are
    // filled from there.
    input.shipID = input.vData.ShipID;
    input.shipName = input.vData.ShipName;
}

void reloadCargoData(const QJsonValue &cargoData, EstiInputData &input)
{
    for (const QJsonValue row : cargoData.toArray())
        appendNumbered(input.cData, fromJson<CargoObject>(row));
}

void reloadPreviousPort(const QJsonValue &portData, OpenedEstimate &opened)
{
    // The date is in milliseconds since the epoch. 0 is what departTime holds by default, so it
    // means no date rather than the first day of 1970.
    if (const qint64 departure = portData["departureDate"].toInteger(); departure > 0)
        opened.departuredate = QDateTime::fromMSecsSinceEpoch(departure);

    PortObject row;
    row.PortID = textOf(portData["prevPort"]);
    // Without a previous port no row is added, but a departure date read above is kept.
    if (row.PortID.isEmpty())
        return;
    row.PortName = textOf(portData["prevPortName"]);
    row.setTask(PortObject::TASK_BALLAST, PortObject::TASK_BALLAST);
    row.ArrivalDate =
        DateFormatUtils::issueTimeToString(opened.departuredate.value_or(QDateTime()));
    // The rotation starts from this port, so arrival and departure share one date.
    row.DepartureDate = row.ArrivalDate;
    appendNumbered(opened.input.pData, row);
}

void reloadPortOrder(const QJsonValue &portOrder, OpenedEstimate &opened)
{
    double miles = 0;
    double hours = 0;
    for (const QJsonValue json : portOrder.toArray()) {
        auto row = fromJson<PortObject>(json);
        row.setTask(row.TaskType, row.TaskTypeName);
        appendNumbered(opened.input.pData, row);
        miles += row.Distance;
        // Rows without a speed are kept out of the division, which would otherwise be by zero.
        if (row.Speed > 0)
            hours += row.Distance / row.Speed;
    }
    opened.ttlDistance = miles;
    opened.useOneSpeed = false;
    // The average is weighted by time: 240 miles at 12 and 240 at 8 take 20 + 30 hours, which
    // gives 480 / 50 = 9.6, not 10. With no hours the speed stays absent.
    if (hours > 0)
        opened.speed = miles / hours;
}

void reloadPortRotationData(const QJsonValue &portData, OpenedEstimate &opened)
{
    // Going on without a rotation would set the distance to 0 and useOneSpeed to false, overriding
    // the state's own values.
    if (!portData.isObject())
        return;
    // This comes before the saved order because rows are numbered as they are appended, and the
    // previous port has to lead.
    reloadPreviousPort(portData, opened);
    reloadPortOrder(portData["portOrder"], opened);
    opened.input.marginSeaDays = numberOf(portData["marginSeaDays"]);
    opened.input.marginIdleDays = numberOf(portData["marginIdleDays"]);
    opened.input.marginWorkDays = numberOf(portData["marginWorkDays"]);
    if (const QString exclusions = textOf(portData["excRouteStr"]); !exclusions.isEmpty())
        opened.excRouteStr = exclusions;
}

void reloadHireData(const QJsonValue &hireData, EstiInputData &input)
{
    // Of the hire section only the percentage is read back; the hire itself comes from
    // hireExpenseXML in reloadCosts.
    input.hireComm = numberOf(hireData["hireCommPercent"]);
}

void reloadCosts(const QJsonObject &record, EstiInputData &input)
{
    EstimateCostGrid &tree = input.estimateCostGrid;
    // The result is not needed: decodeEstiContent has already parsed the texts that are present,
    // and on failure the tree stays a new one. An absent hire text arrives empty and yields a new
    // hire item.
    tree.setAllCost(record["opExpenseXML"].toString(), record["fixedCostXML"].toString(),
                    record["capitalCostXML"].toString(), record["hireExpenseXML"].toString());
    // These inputs have no keys of their own in the document, so the tree is their source.
    // otherFee is not among them; resetCalcResult takes it from the result.
    input.hireFee = strToNum(tree.getHireDayCost());
    input.demurrage = strToNum(tree.getDemurrageCost());
    input.dispatch = strToNum(tree.getDispatchCost());
    input.cev = strToNum(tree.getCEVCost());
    input.ilohc = strToNum(tree.getILOHCCost());
    input.ballastBonus = strToNum(tree.getBallastBonusCost());
}

void resetCalcResult(const QJsonValue &resultData, OpenedEstimate &opened)
{
    if (!resultData.isObject())
        return;
    const auto result = fromJson<EstimateResultObject>(resultData);
    opened.ttlTime = result.TTLDays;
    opened.ttlSeaTime = result.SeaDays;
    // The prices are saved only as part of the result. The hire is not taken from here, since the
    // result's HireDay covers the whole voyage while hireFee is per day.
    opened.input.foPrice = result.FOPrice;
    opened.input.doPrice = result.DOPrice;
    opened.input.otherFee = result.OpOther;
    // It counted when it was saved, whatever became of its item.
    if (result.OpOther != 0)
        opened.input.estimateCostGrid.countItem("OpOther");
}

} // namespace

QString buildEstiContent(const EstiInputData &input, const EstimateResultObject &result,
                         const QString &excRouteStr, const QList<RouteLeg> &routePoints)
{
    const EstimateCostGrid &tree = input.estimateCostGrid;
    // The same text goes under two keys: hireExpenseXML, which reloadCosts reads, and hireExpense
    // in the hire section.
    const QString hire = tree.getCostString(EstimateCostGrid::COST_HIREEXPENSE);
    const QJsonObject portData{
        {"prevPort", input.prevPortID},           {"prevPortName", input.prevPortName},
        {"departureDate", input.departTime},      {"txtTTLDays", input.ttlDays},
        {"marginSeaDays", input.marginSeaDays},   {"marginIdleDays", input.marginIdleDays},
        {"marginWorkDays", input.marginWorkDays}, {"excRouteStr", excRouteStr},
        {"portOrder", toJson(input.pData)},
    };
    // After setAllCost the tree has no hire commission item, so hireComm is then saved as "". The
    // percentage is what carries the commission over.
    const QJsonObject hireData{
        {"hireExpense", hire},
        {"hireComm", tree.getCostString(EstimateCostGrid::COST_HIRECOMM)},
        {"hireCommPercent", input.hireComm},
    };
    // Prices and the other fee are written only through resultData, so a result that belongs to
    // another input would bring back the wrong ones.
    const QJsonObject record{
        {"hireExpenseXML", hire},
        {"opExpenseXML", tree.getCostString(EstimateCostGrid::COST_OPEXPENSE)},
        {"fixedCostXML", tree.getCostString(EstimateCostGrid::COST_FIXEDCOST)},
        {"capitalCostXML", tree.getCostString(EstimateCostGrid::COST_CAPITALCOST)},
        {"resultData", toJson(result)},
        {"vesselData", toJson(input.vData)},
        {"cargoData", toJson(input.cData)},
        {"portData", portData},
        {"hireData", hireData},
        {"routePoints", legsToJson(routePoints)},
    };
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

std::optional<QJsonObject> decodeEstiContent(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Text that is not JSON gives a null document and thus an empty object here. Its lookups all
    // read as absent, so it is isObject below that rejects it, as it does a top-level array.
    const QJsonObject record = document.object();
    const bool isSound =
        document.isObject() && isObjectOrAbsent(record["vesselData"])
        && isObjectOrAbsent(record["resultData"]) && isListOfRowsOrAbsent(record["cargoData"])
        && isObjectOrAbsent(record["portData"])
        && isListOfRowsOrAbsent(record["portData"]["portOrder"])
        && isCostTextOrAbsent(record["hireExpenseXML"])
        && isCostTextOrAbsent(record["opExpenseXML"]) && isCostTextOrAbsent(record["fixedCostXML"])
        && isCostTextOrAbsent(record["capitalCostXML"]);
    if (!isSound)
        return std::nullopt;
    return record;
}

OpenedEstimate readEstimateRecord(const QJsonObject &record)
{
    OpenedEstimate opened;
    reloadVesselData(record["vesselData"], opened.input);
    reloadCargoData(record["cargoData"], opened.input);
    reloadPortRotationData(record["portData"], opened);
    reloadHireData(record["hireData"], opened.input);
    // This must run before resetCalcResult, which may make the OpOther item count: setAllCost
    // replaces the whole tree and would undo that.
    reloadCosts(record, opened.input);
    resetCalcResult(record["resultData"], opened);
    opened.routePoints = legsFromJson(record["routePoints"]);
    return opened;
}

} // namespace brellix
