#pragma once

#include "components/MyAutoComboBox.h"
#include "estimate/PortObject.h"
#include "views/BoundNumber.h"
#include "views/RowEditor.h"

namespace brellix {

class PortSection;

/// Edits one port call and the leg that leads to it. Drawn by PortRow.
class DistanceResultInfo : public brellix::RowEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its list owns it.")
    Q_PROPERTY(QString portNoBox READ portNoBox NOTIFY refreshed)
    Q_PROPERTY(QString etaBox READ etaBox NOTIFY refreshed)
    Q_PROPERTY(QString etdBox READ etdBox NOTIFY refreshed)
    Q_PROPERTY(bool isFirst READ isFirst CONSTANT)
    Q_PROPERTY(bool isRouting READ isRouting NOTIFY refreshed)
    Q_PROPERTY(bool portNotEmpty READ portNotEmpty NOTIFY refreshed)
    Q_PROPERTY(brellix::MyAutoComboBox *portBox MEMBER portBox CONSTANT)
    Q_PROPERTY(brellix::PickList *taskCallout MEMBER taskCallout CONSTANT)
    Q_PROPERTY(brellix::NumberInput *speedBox MEMBER speedBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *distanceBox MEMBER distanceBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *seaDayBox MEMBER seaDayBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *idleDayBox MEMBER idleDayBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *workDayBox MEMBER workDayBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *chargeBox MEMBER chargeBox CONSTANT)

public:
    DistanceResultInfo(PortSection &host, int index);

    void updateView() override;

    QString portNoBox() const;
    // Both are empty while the stored legs are not those of the rows.
    QString etaBox() const;
    QString etdBox() const;
    bool isFirst() const { return index() == 0; }
    bool isRouting() const { return data().isViaPoint(); }
    bool portNotEmpty() const { return !data().PortID.isEmpty(); }

    MyAutoComboBox *const portBox = new MyAutoComboBox(this);
    PickList *const taskCallout = new PickList(this);
    BoundNumber *const speedBox;
    BoundNumber *const distanceBox;
    BoundNumber *const seaDayBox;
    BoundNumber *const idleDayBox;
    BoundNumber *const workDayBox;
    BoundNumber *const chargeBox;

signals:
    void refreshed();

private:
    using Step = void (DistanceResultInfo::*)();

    PortObject &data() const;
    /// `afterEdit` runs once a typed value is in the row.
    BoundNumber *numberBox(double PortObject::*field, BoundNumber::Format format, Step afterEdit);
    void scheduleEdited();
    void speedEdited();
    void seaDaysEdited();
    void listTasks();
    void pickTask(int position);

    /// Stands in while the rotation has no row at this position.
    mutable PortObject m_unbound;
};

} // namespace brellix
