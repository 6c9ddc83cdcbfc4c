#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace brellix {

/// A saved estimate as the service lists it.
struct VoyageEstiRow
{
    double estiID = 0;
    QString estiTitle;
    QString estiDesc;
    QString estiContent;
    QString shipName;
    QDateTime lastModifyTime;

    static VoyageEstiRow read(const QVariant &object);
    bool operator==(const VoyageEstiRow &) const = default;
};

/// The rows of the history, the one that is selected, and the action bar that floats beside it.
class EstimateList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The history owns it.")
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool barShown MEMBER m_barShown NOTIFY selectionChanged)
    Q_PROPERTY(double barTop MEMBER m_barTop NOTIFY selectionChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    /// Hides the bar. Rows that are the same as before stay scrolled to where they are.
    void setRows(const QList<VoyageEstiRow> &rows);
    void remove(double estiID);

    /// The row that a tap on the bar is meant for. None just after the selection: the bar may have
    /// appeared under the finger, and a double tap must neither delete nor open an estimate.
    std::optional<VoyageEstiRow> rowToActOn() const;
    /// The bar stays where it is.
    void clearSelection();

    /// A tap on a row, whose frame is given in the coordinates of the group around the list.
    Q_INVOKABLE void onChangeEst(int index, QRectF row, double barHeight, double groupHeight);
    /// Also clears the selection.
    Q_INVOKABLE void hideBar();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void selectionChanged();

private:
    QList<VoyageEstiRow> m_rows;
    int m_selectedIndex = -1;
    bool m_barShown = false;
    double m_barTop = 0;
    /// The selections whose tap may yet turn out to be the first of two.
    int m_freshSelections = 0;
};

} // namespace brellix
