/*
 * Rebuilds the entries, the marked row and the label whenever the ship list, the language or the
 * shown ship changes. The shown ship is remembered apart from the list, so it keeps its name when
 * the list lacks it.
 */
#include "views/VesselList.h"

#include "session/GClient.h"
#include "voyage/DataUtils.h"

namespace brellix {

VesselList::VesselList(QObject *parent) : PickList(parent)
{
    connect(&voyage(), &DataUtils::shipListChanged, this, &VesselList::refresh);
    connect(&GClient::getInstance(), &GClient::localeChanged, this, &VesselList::refresh);
    connect(this, &PickList::picked, this, [this](int index) {
        const ShipItem ship = voyage().shipList().value(index);
        show(ship);
        emit shipPicked(ship);
    });
    refresh();
}

void VesselList::show(const ShipItem &ship)
{
    m_shown = ship;
    refresh();
}

void VesselList::refresh()
{
    QStringList labels;
    int marked = -1;
    for (const ShipItem &ship : voyage().shipList()) {
        // Ships are matched by id, not by label. If an id occurs twice the last one is marked, and
        // without a match -1 marks none.
        if (ship.data == m_shown.data)
            marked = int(labels.size());
        labels.append(ship.label);
    }
    setEntries(labels);
    setSelectedIndex(marked);
    setLabel(m_shown.data.isEmpty() ? Texts::get("eSelectVessel") : m_shown.label);
}

} // namespace brellix
