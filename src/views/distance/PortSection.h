#pragma once

#include "components/DateSpinner.h"
#include "views/BoundNumber.h"
#include "views/RowList.h"
#include "views/Section.h"

namespace brellix {

struct EstiInputData;

/// The port rotation and its schedule. Each key goes into the working state at once; the schedule
/// is rebuilt when the user has done with the number fields.
class PortSection : public brellix::Section
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen creates its sections.")
    Q_PROPERTY(QString distanceBox READ distanceBox NOTIFY refreshed)
    Q_PROPERTY(QString ttlTimeBox READ ttlTimeBox NOTIFY refreshed)
    Q_PROPERTY(QString ttlSeaTimeBox READ ttlSeaTimeBox NOTIFY refreshed)
    Q_PROPERTY(QString etaBox READ etaBox NOTIFY refreshed)
    Q_PROPERTY(bool offersCalculation READ offersCalculation NOTIFY refreshed)
    Q_PROPERTY(bool isCalculating READ isCalculating NOTIFY isCalculatingChanged)
    Q_PROPERTY(bool afterViewShow MEMBER m_afterViewShow NOTIFY refreshed)
    Q_PROPERTY(brellix::NumberInput *speedBox MEMBER speedBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *marginSeaDayBox MEMBER marginSeaDayBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *marginIdleDayBox MEMBER marginIdleDayBox CONSTANT)
    Q_PROPERTY(brellix::NumberInput *marginWorkDayBox MEMBER marginWorkDayBox CONSTANT)
    Q_PROPERTY(brellix::CalloutButton *etdBtn MEMBER etdBtn CONSTANT)
    Q_PROPERTY(brellix::DateSpinner *etdDate MEMBER etdDate CONSTANT)
    Q_PROPERTY(brellix::RowList *portGroup MEMBER portGroup CONSTANT)

public:
    /// Of speeds and days.
    static constexpr BoundNumber::Format HUNDREDTHS{.precision = 2, .isFixed = true};

    explicit PortSection(QObject *parent = nullptr);

    void updateView() override;
    void aboutToLeave() override;
    void textFieldStep() override { applyPendingEdits(); }
    void outsideStep() override { applyPendingEdits(); }

    // Each is a dash while the stored legs are not those of the rows.
    static QString distanceBox();
    static QString ttlTimeBox();
    static QString ttlSeaTimeBox();
    static QString etaBox();

    static bool offersCalculation();
    static bool isCalculating();
    /// Asks for the distance unless a request is already out.
    Q_INVOKABLE void calculate();

    void setPort(int index, const QString &portID, const QString &portName);
    void removePort(int index);
    void insertPort(int index);
    Q_INVOKABLE void appendPort();
    void upMovePort(int index);
    void downMovePort(int index);

    BoundNumber *const speedBox;
    BoundNumber *const marginSeaDayBox;
    BoundNumber *const marginIdleDayBox;
    BoundNumber *const marginWorkDayBox;
    CalloutButton *const etdBtn = new CalloutButton(this);
    DateSpinner *const etdDate = new DateSpinner(this);
    RowList *const portGroup;

signals:
    void refreshed();
    void isCalculatingChanged();
    /// Asks the layout to scroll that row to the top.
    void moveToPortSection(int index);

private:
    BoundNumber *marginBox(double EstiInputData::*margin);
    void setCommonSpeed(double speed);
    void showDeparture();
    void takeDeparture();
    void rotationChanged();
    void applyPendingEdits();
    void rebuild();
    void awaitCalculation();

    /// The rows and the margins come a moment after the rest, so that the tab opens at once.
    bool m_afterViewShow = false;
};

} // namespace brellix
