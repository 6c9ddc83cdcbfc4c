#pragma once

#include "estimate/EstiInputData.h"
#include "estimate/RouteLeg.h"
#include "platform/Singleton.h"
#include "service/ReloginGuard.h"
#include "voyage/AdEntry.h"
#include "voyage/Catalogue.h"

#include <QObject>

namespace brellix {

/// The voyage being edited. The screens pass nothing to each other: all of them read and write
/// this one object, and read it again when they refresh.
class DataUtils final : public QObject, public Singleton<DataUtils>
{
    Q_OBJECT

public:
    /// Anti-piracy routing; the Kiel and Corinth Canals, Limfjorden, the Magellan Strait and both
    /// Arctic passages avoided.
    static constexpr char BUILT_IN_EXCLUSIONS[] = "-2,19665,53829,13567,25091,22445,61705";
    static constexpr char dateFmt[] = "MM/DD JJ:NN";

    explicit DataUtils(singletonEnforcer);

    /// Begins a new voyage. The ship list and the dictionaries stay.
    void resetData();
    /// Takes a saved estimate; whatever is missing from it or of the wrong form is skipped.
    void loadRecordData(const QJsonObject &document);
    /// Changes whenever the estimate is replaced, so that a late reply can tell it from another.
    int estimateSerial() const { return m_estimateSerial; }

    QString createPortStr() const;
    /// Drops the rows without a port and asks the service for the route through the others.
    void getDistance();
    /// Stores the legs, found while avoiding `exclusions`; buildPortResult carries them into the
    /// rows.
    void buildDistanceResult(const QList<RouteLeg> &legs, const QString &exclusions);
    /// Builds the schedule and raises needReDraw. While the stored legs do not fit the rows, it
    /// only sets the total days and sea days to 0.
    void buildPortResult();
    /// Whether the stored legs lead through the ports of the rows, in their order, and avoid what
    /// `excRouteStr` now asks to avoid. While they do not, routePoints and the totals belong to
    /// another voyage and must not be shown.
    bool legsFitRows() const;

    // Every change of the rotation goes through these, which empty the distance, sea days and dates
    // of each leg that is now another one. An index that names no row changes nothing.
    void removePort(qsizetype index);
    void insertPort(qsizetype index, PortObject row = {});
    void appendPort(PortObject row = {});
    void upMovePort(qsizetype index);
    void downMovePort(qsizetype index);
    /// Afterwards the row stands at `to`.
    void movePort(qsizetype from, qsizetype to);
    void setPort(qsizetype index, const QString &portID, const QString &portName);
    /// The first row with that port, or -1.
    qsizetype getPortIdx(const QString &portID) const;

    /// The only row is not removed but emptied.
    void removeCargo(qsizetype index);
    void insertCargo(qsizetype index);
    void appendCargo();
    void upMoveCargo(qsizetype index);
    void downMoveCargo(qsizetype index);

    void doQueryShipList();
    /// The ship becomes the estimate's, with its figures and its speed, when its particulars arrive
    /// and no other has been asked for since.
    void doQueryShipDetail(const QString &shipID);
    const QList<ShipItem> &shipList() const { return m_shipList; }
    void setShipList(const QList<ShipItem> &ships);

    /// "" and -1 for a unit that the dictionary lacks.
    QString getQtyUintName(const QString &unitID) const;
    qsizetype getQtyUintIdx(const QString &unitID) const;

    /// Raised by every schedule; the distance screen lowers it when it has drawn the route.
    bool needReDraw() const { return m_needReDraw; }
    void setNeedReDraw(bool needed);

    EstiInputData estiInputData;
    /// The arrival at the first port.
    QDateTime departuredate;
    /// The working speed in knots.
    double speed = 12;
    /// Whether every leg is sailed at `speed`, or each at the speed of its own row.
    bool useOneSpeed = true;
    /// What the route of a new voyage avoids, and what the next request asks it to avoid.
    QString defaultExRouteStr = BUILT_IN_EXCLUSIONS;
    QString excRouteStr;

    /// The legs of the last reply or of the opened estimate.
    QList<RouteLeg> routePoints;
    /// The ports of those legs, each with the distance that leads to it.
    QList<LegPoint> routePorts;
    /// Nautical miles.
    double ttlDistance = 0;
    // Days, the margins included.
    double ttlTime = 0;
    double ttlSeaTime = 0;
    QDateTime etaDate;

    /// A distance request is out. A schedule built meanwhile also lowers it.
    bool isCalculating() const { return m_isCalculating; }
    /// An input of the schedule has been edited since it was built.
    bool needReCalculate = false;
    /// The rotation has been edited since the last reply.
    bool portChanged = false;

    QList<DictItem> taskTypeList;
    QList<DictItem> quantityUnitList;
    /// The adverts in rotation, the next one first.
    QList<AdEntry> adArr;

signals:
    void needReDrawChanged();
    void isCalculatingChanged();
    /// A request has removed rows, so the others have new places however it ends.
    void emptyRowsDropped();
    void shipListChanged();
    /// The particulars of the picked vessel have been taken, and with them its speed.
    void vesselArrived();
    /// They could not be had, so the estimate keeps the vessel that it has.
    void vesselMissed();

private:
    QStringList portIDs() const;
    void dropEmptyRows();
    void queryDictionary(int dictTypeID, QList<DictItem> &list);
    void takeDistanceReply(const QString &text);
    void takeDistanceFault(const Fault &fault);
    void takeVessel(const std::optional<VesselObject> &vessel);
    void buildSchedule();
    void editRotation(const std::function<void(QList<PortObject> &)> &edit);
    void setCalculating(bool calculating);
    /// Whether what was avoided under `exclusions` is what `excRouteStr` asks to avoid.
    bool asksToAvoid(const QString &exclusions) const;

    int m_estimateSerial = 0;
    bool m_needReDraw = false;
    bool m_isCalculating = false;
    /// What the stored legs were found to avoid.
    QString m_legsExclusions;
    QList<ShipItem> m_shipList;
    // What the latest requests asked for.
    QString m_askedExclusions;
    QString m_askedShipID;

    ReloginGuard m_distanceGuard;
    ReloginGuard m_shipListGuard;
    ReloginGuard m_shipDetailGuard;
};

inline DataUtils &voyage()
{
    return DataUtils::getInstance();
}

/// Opening another estimate or beginning a new one replaces all that it holds.
inline EstiInputData &openEstimate()
{
    return voyage().estiInputData;
}

} // namespace brellix
