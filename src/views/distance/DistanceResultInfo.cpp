/*
 * Binds the controls of one row to the port call at the same position in the open estimate. The
 * port is looked up at each access and not kept, since the list can change underneath. A typed
 * number goes straight into its field and may then run a step that marks the schedule for
 * recalculation, while a chosen port and the menu's actions go through the section. updateView()
 * brings the row's data back into the controls.
 */
#include "views/distance/DistanceResultInfo.h"

#include "platform/Texts.h"
#include "views/distance/PortSection.h"
#include "voyage/DataUtils.h"

#include <cmath>
#include <limits>

namespace brellix {
namespace {

using Self = DistanceResultInfo;

constexpr BoundNumber::Format HUNDREDTHS = PortSection::HUNDREDTHS;
constexpr BoundNumber::Format MILES{.precision = 1, .isFixed = true};
constexpr BoundNumber::Format MONEY{.precision = 2, .isFixed = false};

// The actions are bound to a position, not to a port: after a move the same row edits whichever
// port now stands there.
RowEditor::Menu menuOf(PortSection &host, int index)
{
    return {
        .insertKey = "insertRow",
        .appendKey = "newRow",
        .remove = [&host, index] { host.removePort(index); },
        .insert = [&host, index] { host.insertPort(index); },
        .append = [&host] { host.appendPort(); },
        .moveUp = [&host, index] { host.upMovePort(index); },
        .moveDown = [&host, index] { host.downMovePort(index); },
    };
}

} // namespace

DistanceResultInfo::DistanceResultInfo(PortSection &host, int index)
    : RowEditor(index, menuOf(host, index)),
      speedBox(numberBox(&PortObject::Speed, HUNDREDTHS, &Self::speedEdited)),
      distanceBox(numberBox(&PortObject::Distance, MILES, &Self::scheduleEdited)),
      seaDayBox(numberBox(&PortObject::SeaDays, HUNDREDTHS, &Self::seaDaysEdited)),
      idleDayBox(numberBox(&PortObject::PortIdleDays, HUNDREDTHS, &Self::scheduleEdited)),
      workDayBox(numberBox(&PortObject::PortWorkDays, HUNDREDTHS, &Self::scheduleEdited)),
      chargeBox(numberBox(&PortObject::PortCharge, MONEY, nullptr))
{
    connect(portBox, &MyAutoComboBox::entered, this,
            [&host, index] { emit host.moveToPortSection(index); });
    connect(portBox, &MyAutoComboBox::CLOSE_PORT_DROPDOWN, this, [this, &host, index] {
        // Closing the dropdown without a selection yields an empty item, so setPort() gets an
        // empty id and label. The item is copied out before the selection is reset.
        const PortItem port = portBox->selectedItem.value_or(PortItem());
        portBox->selectedIndex = -1;
        host.setPort(index, port.data, port.label);
    });
    connect(taskCallout, &PickList::opening, this, &Self::listTasks);
    connect(taskCallout, &PickList::picked, this, &Self::pickTask);
}

void DistanceResultInfo::updateView()
{
    PortObject &port = data();
    port.no = index() + 1;
    // The service's ids are reals, and a row has room only for a whole number.
    const double estiID = openEstimate().EstiID;
    // The range is checked before the cast, as converting a real that does not fit an int is
    // undefined. 2147483647 is kept, 2147483648 becomes 0, and so does a NaN, since its comparison
    // fails.
    port.EstiID = std::abs(estiID) <= std::numeric_limits<int>::max() ? int(estiID) : 0;

    // Writing the same name again would wipe a search that is being typed.
    if (portBox->text() != port.PortName)
        portBox->setText(port.PortName);
    // The prompt and the task name are fetched at each update, so they follow the language.
    portBox->setPrompt(Texts::get("portPrompt"));
    taskCallout->setLabel(Texts::get(port.TaskTypeName));
    for (BoundNumber *box : {speedBox, distanceBox, seaDayBox, idleDayBox, workDayBox, chargeBox})
        box->refresh();
    emit refreshed();
}

QString DistanceResultInfo::portNoBox() const
{
    return QString::number(index() + 1) + ' ' + Texts::get(isRouting() ? "Routing" : "dPort");
}

QString DistanceResultInfo::etaBox() const
{
    return voyage().legsFitRows() ? data().ArrivalDate : "";
}

QString DistanceResultInfo::etdBox() const
{
    return voyage().legsFitRows() ? data().DepartureDate : "";
}

PortObject &DistanceResultInfo::data() const
{
    QList<PortObject> &rows = openEstimate().pData;
    return index() < rows.size() ? rows[index()] : m_unbound;
}

BoundNumber *DistanceResultInfo::numberBox(double PortObject::*field, BoundNumber::Format format,
                                           Step afterEdit)
{
    // The value is stored before the step runs, because a step such as seaDaysEdited() reads it
    // from the row. A null step, as for the port charge, leaves the schedule unmarked.
    const auto write = [this, field, afterEdit](double value) {
        data().*field = value;
        if (afterEdit)
            (this->*afterEdit)();
    };
    return new BoundNumber(
        format, [this, field] { return data().*field; }, write, this);
}

void DistanceResultInfo::scheduleEdited()
{
    voyage().needReCalculate = true;
}

void DistanceResultInfo::speedEdited()
{
    // A leg with a speed of its own ends the single speed for the voyage, which ActionBar turns on
    // again when its speed is applied.
    voyage().useOneSpeed = false;
    scheduleEdited();
}

void DistanceResultInfo::seaDaysEdited()
{
    PortObject &port = data();
    // The distance with which the rebuild will turn the speed back into these days.
    const double distance =
        voyage().legsFitRows() ? voyage().routePorts.value(index()).gVal : port.Distance;
    // 1200 miles in 5 days give 1200 / (5 * 24) = 10. Days of zero or less give a speed of 0 and
    // avoid the division.
    port.Speed = port.SeaDays > 0 ? distance / (port.SeaDays * 24) : 0;
    // The speed was written to the row directly, so its box has to be told to read it again.
    speedBox->refresh();
    speedEdited();
}

void DistanceResultInfo::listTasks()
{
    // The entries keep the order of taskTypeList, as pickTask() uses the picked position as an
    // index into it.
    const QList<DictItem> &tasks = voyage().taskTypeList;
    QStringList labels;
    for (const DictItem &task : tasks)
        labels.append(Texts::get(task.label));
    taskCallout->setEntries(labels);
}

void DistanceResultInfo::pickTask(int position)
{
    const DictItem task = voyage().taskTypeList.value(position);
    data().setTask(task.data, task.label);
    // The task can change whether the row is a via point, so the whole row is refreshed and not
    // just the task's label.
    updateView();
}

} // namespace brellix
