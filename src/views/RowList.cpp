/*
 * Keeps a pool of editors that grows on demand, and tells views of rows added or removed at the
 * end.
 */
#include "views/RowList.h"

namespace brellix {

RowList::RowList(EditorMaker makeEditor, QObject *parent)
    : QAbstractListModel(parent), m_makeEditor(std::move(makeEditor))
{}

void RowList::updateView(qsizetype count)
{
    for (int i = 0; i < count; ++i) {
        if (i == m_editors.size())
            m_editors.emplace_back(m_makeEditor(i))->setParent(this);
        m_editors[i]->updateView();
    }

    // Editors exist by now, as a view may ask `data` for them during `endInsertRows`. Going from 2
    // to 5 announces rows 2 to 4.
    if (count > m_count) {
        beginInsertRows({}, m_count, int(count) - 1);
        m_count = int(count);
        endInsertRows();
    } else if (count < m_count) {
        beginRemoveRows({}, int(count), m_count - 1);
        m_count = int(count);
        endRemoveRows();
    }
}

QVariant RowList::data(const QModelIndex &index, int) const
{
    return QVariant::fromValue(m_editors.value(index.row()));
}

} // namespace brellix
