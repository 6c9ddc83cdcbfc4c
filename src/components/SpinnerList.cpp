/*
 * Holds a list of labels and a selection kept within it, and tells changes made by code, which
 * emit only the property signal, from turns and taps, which can also emit change().
 */
#include "components/SpinnerList.h"

namespace brellix {

QStringList SpinnerList::numbers(int first, int last, int digits)
{
    QStringList labels;
    for (int number = first; number <= last; ++number)
        labels.append(QString::number(number).rightJustified(digits, '0'));
    return labels;
}

void SpinnerList::setLabels(const QStringList &labels)
{
    if (std::exchange(m_labels, labels) != labels)
        emit labelsChanged();
    m_selectedIndex = labels.isEmpty() ? -1 : 0;
    emit selectedIndexChanged();
}

void SpinnerList::setSelectedIndex(int index)
{
    // The upper bound is applied last, so an empty list gives -1 whatever the index.
    const int nearest = std::min(std::max(index, 0), static_cast<int>(m_labels.size()) - 1);
    if (std::exchange(m_selectedIndex, nearest) != nearest)
        emit selectedIndexChanged();
}

void SpinnerList::turnTo(int index)
{
    const int before = m_selectedIndex;
    setSelectedIndex(index);
    if (m_selectedIndex != before)
        emit change();
}

void SpinnerList::tap(int index, double offset)
{
    turnTo(index);
    emit tapped(index, offset);
}

} // namespace brellix
