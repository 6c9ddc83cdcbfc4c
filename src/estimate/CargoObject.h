#pragma once

#include "estimate/RowId.h"
#include "utils/Record.h"

namespace brellix {

/// One cargo row. The names of the fields and of their text forms are keys of the saved document.
struct CargoObject
{
    Q_GADGET
    Q_PROPERTY(QString QuantityStr READ QuantityStr WRITE setQuantityStr STORED false)
    Q_PROPERTY(QString FreightStr READ FreightStr WRITE setFreightStr STORED false)
    Q_PROPERTY(QString AddCommRateStr READ AddCommRateStr WRITE setAddCommRateStr STORED false)

public:
    static constexpr char DEFAULT_UNIT[] = "MT";

    RECORD_FIELD(QString, uid) = newRowId();
    /// The position, from 1.
    RECORD_FIELD(int, no) = 0;
    RECORD_FIELD(QString, Cargo);

    // The load and discharge ports, by the PortID and PortName of a port row.
    RECORD_FIELD(QString, From);
    RECORD_FIELD(QString, FromName);
    RECORD_FIELD(QString, To);
    RECORD_FIELD(QString, ToName);

    RECORD_FIELD(double, Quantity) = 0;
    RECORD_FIELD(QString, QtyUnit) = DEFAULT_UNIT;
    /// Money per unit of quantity.
    RECORD_FIELD(double, Freight) = 0;
    RECORD_FIELD(double, Revenue) = 0;

    // Each deduction as a fraction of the revenue (0.025 is 2.5 %) and as an amount.
    RECORD_FIELD(double, AddCommRate) = 0;
    RECORD_FIELD(double, AddComm) = 0;
    RECORD_FIELD(double, BrokerageRate) = 0;
    RECORD_FIELD(double, Brokerage) = 0;
    RECORD_FIELD(double, FrtTaxRate) = 0;
    RECORD_FIELD(double, FrtTax) = 0;

    // A text form is "" for 0. That of the rate is in percent.
    QString QuantityStr() const;
    QString FreightStr() const;
    QString AddCommRateStr() const;
    void setQuantityStr(const QString &text);
    void setFreightStr(const QString &text);
    void setAddCommRateStr(const QString &text);

    bool operator==(const CargoObject &) const = default;
};

} // namespace brellix
