/*
 * Declares the editor of one cargo row, with its pick lists and number boxes as constant
 * properties for QML. Pointers to members of CargoObject choose the field, so one set of methods
 * serves both ports, one serves quantity and freight, and one serves the three rates. The plain
 * texts have no signals of their own: after a change to m_nameBox or m_frtUnit, refreshed() must
 * be emitted for QML to notice.
 */
#pragma once

#include "estimate/CargoObject.h"
#include "views/BoundNumber.h"
#include "views/RowEditor.h"

namespace brellix {

class CargoSection;

/// Edits one cargo, and keeps its revenue and the deductions from it current. Drawn by CargoRow.
class CargoInfo : public brellix::RowEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its list owns it.")
    Q_PROPERTY(QString noBox READ noBox NOTIFY refreshed)
    Q_PROPERTY(QString nameBox MEMBER m_nameBox NOTIFY refreshed)
    Q_PROPERTY(QString frtUnit MEMBER m_frtUnit NOTIFY refreshed)
    Q_PROPERTY(bool offersPorts READ offersPorts NOTIFY refreshed)
    Q_PROPERTY(brellix::PickList *lPortCallout MEMBER lPortCallout CONSTANT)
    Q_PROPERTY(brellix::PickList *dPortCallout MEMBER dPortCallout CONSTANT)
    Q_PROPERTY(brellix::PickList *qUnitBtn MEMBER qUnitBtn CONSTANT)
    Q_PROPERTY(brellix::NumberInput *qtyBox MEMBER qtyBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *frtBox MEMBER frtBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *revenueBox MEMBER revenueBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *addCommBox MEMBER addCommBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *brokerageBox MEMBER brokerageBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *taxBox MEMBER taxBox CONSTANT)

public:
    // The index is the row's position in the estimate's cargo list. The host has to outlive the
    // row, whose menu refers to it.
    CargoInfo(CargoSection &host, int index);

    void updateView() override;

    QString noBox() const;
    // True once the voyage has a distance above 0. It depends on the voyage alone, so it is the
    // same for all rows.
    static bool offersPorts();
    Q_INVOKABLE void cargoChange(const QString &name);

    PickList *const lPortCallout;
    PickList *const dPortCallout;
    PickList *const qUnitBtn = new PickList(this);
    BoundNumber *const qtyBox;
    BoundNumber *const frtBox;
    BoundNumber *const revenueBox;
    BoundNumber *const addCommBox;
    BoundNumber *const brokerageBox;
    BoundNumber *const taxBox;

signals:
    void refreshed();

private:
    using Figure = double CargoObject::*;

    /// The load port or the discharge port.
    struct PortFields
    {
        // The id finds the port in the voyage and the name is what the button shows. A pick writes
        // both, and they must stay in step.
        QString CargoObject::*id;
        QString CargoObject::*name;
        // The text key of the label while no port is selected.
        const char *promptKey;
    };
    static constexpr PortFields LOAD_PORT{&CargoObject::From, &CargoObject::FromName,
                                          "lPromptPort"};
    static constexpr PortFields DISCHARGE_PORT{&CargoObject::To, &CargoObject::ToName,
                                               "dPromptPort"};

    // Looked up afresh at each call. Do not hold the reference while cargoes are added, removed or
    // moved, as it may then refer to another cargo or to none.
    CargoObject &data();

    PickList *portList(const PortFields &fields);
    void showPort(PickList &list, const PortFields &fields);
    void listUnits();
    void showUnit(const QString &solidus);
    void qtyUnitChange(int position);

    /// The quantity or the freight.
    BoundNumber *factorBox(Figure factor);
    // The box edits the rate; the amount is the rate times the revenue and is written along with
    // it.
    BoundNumber *rateBox(Figure rate, Figure amount);
    void revenuChange(double revenue);
    void reCalc();

    /// As typed, where the row holds it trimmed.
    QString m_nameBox;
    // A solidus and the label of the quantity unit, because the freight is a price per unit.
    QString m_frtUnit;
    /// Stands in while the estimate has no cargo at this position.
    CargoObject m_unbound;
};

} // namespace brellix
