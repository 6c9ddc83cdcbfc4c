/*
 * Serves the history's rows as a Qt list model and keeps the selection and the action bar. A tap
 * goes to onChangeEst(), which selects the row, places the bar and starts a short wait, and
 * rowToActOn() yields the row only after that wait. The selection is a position, so it is dropped
 * before rows are replaced or removed; otherwise it could point at a different estimate.
 */
#include "views/estimation/EstimateList.h"

#include "amf/Value.h"
#include "platform/Platform.h"
#include "session/GClient.h"
#include "skin/Theme.h"
#include "utils/DateUtils.h"

using namespace std::chrono_literals;

namespace brellix {
namespace {

enum Role { Label = Qt::UserRole, Time };

/// The bar does not appear where it would stick out of the list by this much.
constexpr int BAR_OVERHANG = 20;
constexpr auto DOUBLE_TAP_TIME = 400ms;

// With a ship the label takes two lines, the name in brackets above the title; without one it is
// the title alone.
QString labelOf(const VoyageEstiRow &row)
{
    return row.shipName.isEmpty() ? row.estiTitle : '(' + row.shipName + ")\n" + row.estiTitle;
}

} // namespace

VoyageEstiRow VoyageEstiRow::read(const QVariant &object)
{
    const auto text = [&](const char *name) { return amf::text(amf::member(object, name)); };
    return {.estiID = amf::number(amf::member(object, "estiID")).value_or(0),
            .estiTitle = text("estiTitle"),
            .estiDesc = text("estiDesc"),
            .estiContent = text("estiContent"),
            .shipName = text("shipName"),
            .lastModifyTime = amf::member(object, "lastModifyTime").toDateTime()};
}

void EstimateList::setRows(const QList<VoyageEstiRow> &rows)
{
    // Comes before the comparison, so that the bar goes even when the rows are unchanged.
    hideBar();
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void EstimateList::remove(double estiID)
{
    const auto row = std::ranges::find(m_rows, estiID, &VoyageEstiRow::estiID);
    if (row == m_rows.end())
        return;
    hideBar();
    // Taken before the removal, which invalidates the iterator. Qt also requires beginRemoveRows()
    // to be called while the row is still there.
    const int index = int(row - m_rows.begin());
    beginRemoveRows({}, index, index);
    m_rows.remove(index);
    endRemoveRows();
}

std::optional<VoyageEstiRow> EstimateList::rowToActOn() const
{
    if (m_selectedIndex < 0 || m_freshSelections > 0)
        return std::nullopt;
    return m_rows.at(m_selectedIndex);
}

void EstimateList::clearSelection()
{
    m_selectedIndex = -1;
    emit selectionChanged();
}

void EstimateList::onChangeEst(int index, QRectF row, double barHeight, double groupHeight)
{
    if (index == m_selectedIndex && m_barShown) {
        hideBar();
        return;
    }
    m_selectedIndex = index;
    ++m_freshSelections;
    // Each selection has its own wait, which is why this is a count and not a flag. With taps at 0
    // and 300 ms, the first wait ends at 400 ms, but the count reaches 0 only at 700 ms.
    Platform::clock().after(DOUBLE_TAP_TIME, this, [this] { --m_freshSelections; });

    m_barTop = std::round(row.center().y() - barHeight / 2);
    // The larger of what sticks out above and below, negative if the bar fits with room to spare.
    // In a group 300 high, a bar 60 high with its top at 260 gives 20.
    const double overhang = std::max(-m_barTop, m_barTop + barHeight - groupHeight);
    if (overhang < Theme::dp(BAR_OVERHANG) && !GClient::getInstance().isDemoUser())
        m_barShown = true;
    emit selectionChanged();
}

void EstimateList::hideBar()
{
    // Needs no signal of its own, since the one from clearSelection() also announces barShown.
    m_barShown = false;
    clearSelection();
}

int EstimateList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant EstimateList::data(const QModelIndex &index, int role) const
{
    const VoyageEstiRow &row = m_rows.at(index.row());
    return role == Time ? DateUtils::dateTimeToString(row.lastModifyTime) : labelOf(row);
}

QHash<int, QByteArray> EstimateList::roleNames() const
{
    return {{Label, "label"}, {Time, "time"}};
}

} // namespace brellix
