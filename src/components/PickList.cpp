/*
 * Holds the entries and the marked index, and reports a pick by its index without marking it.
 */
#include "components/PickList.h"

namespace brellix {

void PickList::setEntries(const QStringList &labels, const QStringList &icons)
{
    if (labels == m_labels && icons == m_icons)
        return;
    m_labels = labels;
    m_icons = icons;
    emit entriesChanged();
}

void PickList::setSelectedIndex(int index)
{
    if (std::exchange(m_selectedIndex, index) != index)
        emit selectedIndexChanged();
}

void PickList::pick(int index)
{
    // With three labels only 0 to 2 pass; an empty list accepts no index.
    if (index < 0 || index >= m_labels.size())
        return;
    if (closesOnPick)
        close();
    emit picked(index);
}

} // namespace brellix
