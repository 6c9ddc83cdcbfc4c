#pragma once

#include "views/RowEditor.h"

#include <QAbstractListModel>

namespace brellix {

/// One editor for each row of a list, reused by position. Drawn by RowScroller, whose delegates
/// take theirs as `editor`.
class RowList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its section owns it.")

public:
    using EditorMaker = std::function<RowEditor *(int index)>;

    template <typename Editor, typename Host>
    static RowList *of(Host *host)
    {
        return new RowList([host](int index) { return new Editor(*host, index); }, host);
    }

    /// Shows that many rows, each brought up to date.
    void updateView(qsizetype count);

    int rowCount(const QModelIndex & = {}) const override { return m_count; }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "editor"}}; }

private:
    RowList(EditorMaker makeEditor, QObject *parent);

    EditorMaker m_makeEditor;
    /// Those beyond the count are spare: an editor's card outlives its row by a frame.
    QList<RowEditor *> m_editors;
    int m_count = 0;
};

} // namespace brellix
