#pragma once

#include "estimate/RowId.h"
#include "utils/Record.h"

namespace brellix {

/// One port call or via point of the rotation, with the leg that ends there. The names of the
/// fields and of their text forms are keys of the saved document.
struct PortObject
{
    Q_GADGET
    Q_PROPERTY(QString SpeedStr READ SpeedStr WRITE setSpeedStr STORED false)
    Q_PROPERTY(QString PortIdleDaysStr READ PortIdleDaysStr WRITE setPortIdleDaysStr STORED false)
    Q_PROPERTY(QString PortWorkDaysStr READ PortWorkDaysStr WRITE setPortWorkDaysStr STORED false)
    Q_PROPERTY(QString PortChargeStr READ PortChargeStr WRITE setPortChargeStr STORED false)

public:
    static constexpr char TASK_LOADING[] = "Loading";
    static constexpr char TASK_DISCHARGING[] = "Discharging";
    /// The task of the port that the vessel comes from.
    static constexpr char TASK_BALLAST[] = "Ballast";
    /// The task of a via point.
    static constexpr char TASK_ROUTING[] = "Routing";

    RECORD_FIELD(QString, uid) = newRowId();
    RECORD_FIELD(QString, cargoUid);
    /// The position, from 1.
    RECORD_FIELD(int, no) = 0;
    RECORD_FIELD(int, EstiID) = 0;

    // Never empty; see setTask.
    RECORD_FIELD(QString, TaskType) = TASK_LOADING;
    RECORD_FIELD(QString, TaskTypeName) = TASK_LOADING;

    /// Empty while no port has been picked for the row.
    RECORD_FIELD(QString, PortID);
    RECORD_FIELD(QString, PortName);

    /// Nautical miles.
    RECORD_FIELD(double, Distance) = 0;
    RECORD_FIELD(double, SeaDays) = 0;
    // As the schedule shows them.
    RECORD_FIELD(QString, ArrivalDate);
    RECORD_FIELD(QString, DepartureDate);
    /// Knots.
    RECORD_FIELD(double, Speed) = 0;
    RECORD_FIELD(double, PortIdleDays) = 0;
    RECORD_FIELD(double, PortWorkDays) = 0;
    RECORD_FIELD(double, PortCharge) = 0;

    /// An empty code or name stands for loading.
    void setTask(const QString &type, const QString &name);
    bool isViaPoint() const;

    // A text form is "" for 0.
    QString SpeedStr() const;
    QString PortIdleDaysStr() const;
    QString PortWorkDaysStr() const;
    QString PortChargeStr() const;
    void setSpeedStr(const QString &text);
    void setPortIdleDaysStr(const QString &text);
    void setPortWorkDaysStr(const QString &text);
    void setPortChargeStr(const QString &text);

    bool operator==(const PortObject &) const = default;
};

} // namespace brellix
