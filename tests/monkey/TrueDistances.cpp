/*
 * Checks the distances on show against the ledger, which holds the distances that may rightly
 * appear. expectTrueDistances() goes through the map and the port rows, as far as the scene has
 * them, and compares them with the rows and legs in DataUtils. noteTypedDistance() feeds the
 * ledger with what the user types, so it has to run before a check meets that figure.
 */
#include "localdb/PortDbService.h"
#include "monkey/Invariants.h"
#include "support/ItemSearch.h"
#include "views/distance/DistanceResultInfo.h"
#include "voyage/DataUtils.h"

#include <gmock/gmock.h>

namespace brellix::test {
namespace {

const QList<PortObject> &rows()
{
    return DataUtils::getInstance().estiInputData.pData;
}

/// The port from which the leg to this row starts.
QString portBefore(qsizetype row)
{
    // Rows without a port are skipped: with ports in rows 0 and 2 only, the leg to row 2 starts
    // from row 0. For row 0 the result is empty.
    while (--row >= 0) {
        if (!rows()[row].PortID.isEmpty())
            return rows()[row].PortID;
    }
    return {};
}

// The pointer leads into the service's own list, so it should not be kept beyond a change of that
// list.
const PortItem *listedPort(const QString &portID)
{
    const QList<PortItem> &ports = PortDbService::getInstance().portArr();
    const auto port = std::ranges::find(ports, portID, &PortItem::data);
    return port == ports.end() ? nullptr : &*port;
}

void expectLeg(qsizetype row, double miles, const Ledger &ledger)
{
    const QString from = portBefore(row);
    const QString to = rows()[row].PortID;
    // A service may call a port what it likes, and so may the meddler.
    const auto isGenuine = [](const QString &id) { return id.startsWith("RP") || id.toInt() > 0; };
    // A leg with an empty or invented port at either end passes unchecked, as the ledger can't
    // vouch for such a name.
    EXPECT_TRUE(!isGenuine(from) || !isGenuine(to) || ledger.holds(from, to, miles))
        << miles << " miles are shown from " << from.toStdString() << " to " << to.toStdString();
}

void expectLegsOfTheRows(const Ledger &ledger)
{
    const QList<RouteLeg> &legs = DataUtils::getInstance().routePoints;
    // Three rows need two legs, legs[0] leading to row 1. A mismatch ends only this function, and
    // the caller goes on.
    ASSERT_EQ(legs.size(), rows().size() - 1) << "The route on show is that of other ports.";
    for (qsizetype i = 0; i < legs.size(); ++i)
        expectLeg(i + 1, legs[i].distance, ledger);
}

void expectTotal(const QQuickItem *figure, const Ledger &ledger)
{
    bool isNumber = false;
    const QString text = figure ? figure->property("text").toString() : "";
    // Drops the grouping commas, so "1,234.5" reads as 1234.5. A missing figure or a text that is
    // no number claims no distance and is not checked.
    const double shown = QString(text).remove(',').toDouble(&isNumber);
    if (!isNumber)
        return;
    expectLegsOfTheRows(ledger);
    double total = 0;
    for (const RouteLeg &leg : DataUtils::getInstance().routePoints)
        total += leg.distance;
    // Leaves room for a figure rounded to one decimal, which may be off by 0.05.
    EXPECT_NEAR(shown, total, 0.051);
}

void expectTrueMap(const Scene &scene, const Ledger &ledger)
{
    QStringList marked;
    for (const Marker &marker : scene.layer("portsLayer").markers())
        marked.append(marker.tooltip());
    QStringList called;
    for (const PortObject &row : rows()) {
        // Rows whose port is not in the list are passed over here; the remaining labels must match
        // the markers in order as well.
        if (const PortItem *port = listedPort(row.PortID))
            called.append(port->label);
    }
    EXPECT_EQ(marked, called);

    if (!scene.layer("lineLayer").lines().empty())
        expectLegsOfTheRows(ledger);
    expectTotal(scene.find("ttlDistanceLabel"), ledger);
}

qsizetype rowOf(const DistanceResultInfo &editor)
{
    // The box starts with the row's number counted from 1, so a first word of "3" means row 2.
    return editor.portNoBox().section(' ', 0, 0).toInt() - 1;
}

void expectTrueRow(QQuickItem &card, const Ledger &ledger)
{
    const qsizetype row = rowOf(*card.property("editor").value<DistanceResultInfo *>());
    // Guards the indexing below against a card for a row that is no longer there.
    ASSERT_LT(row, rows().size());
    const QQuickItem *port = itemsAt(card, "portBox").value(0);
    // A box with the focus may hold a half-typed name, so it is not compared.
    if (port && !port->hasActiveFocus()) {
        EXPECT_EQ(port->property("text").toString(), rows()[row].PortName);
    }
    const QQuickItem *box = itemsAt(card, "distanceBox").value(0);
    // A missing box, an empty text and 0 all mean that no distance is shown.
    if (const double miles = box ? box->property("text").toDouble() : 0; miles != 0)
        expectLeg(row, miles, ledger);
}

} // namespace

void expectTrueDistances(const Scene &scene, const Ledger &ledger)
{
    if (scene.find("myMap"))
        expectTrueMap(scene, ledger);
    if (!scene.find("portSection"))
        return;
    expectTotal(scene.find("totals/distanceBox"), ledger);
    for (QQuickItem *card : itemsAt(*scene.find("portSection"), "portRow"))
        expectTrueRow(*card, ledger);
}

void noteTypedDistance(OrvoDistance &app, Ledger &ledger)
{
    const NumberInput *input = app.keypadHost()->numberKeyboard().currTarget();
    const auto *editor = input ? qobject_cast<DistanceResultInfo *>(input->parent()) : nullptr;
    // Other inputs also use the keypad; only the distance box of a row counts, and only while it
    // is being edited.
    if (!editor || input != editor->distanceBox || !input->isEditing())
        return;
    if (const qsizetype row = rowOf(*editor); row < rows().size()) {
        // Notes both the value the input holds and the number its text spells, since the two can
        // differ in the middle of typing.
        for (const double miles : {input->numValue(), input->realText().toDouble()})
            ledger.note(portBefore(row), rows()[row].PortID, miles);
    }
}

} // namespace brellix::test
