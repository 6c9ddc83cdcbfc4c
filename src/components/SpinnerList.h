#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// A list that turns its rows through a fixed selection band. Drawn by SpinnerWheel.
class SpinnerList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    using QObject::QObject;

    /// The labels of a list of whole numbers, filled with zeros to `digits`.
    static QStringList numbers(int first, int last, int digits = 1);

    QStringList labels() const { return m_labels; }
    /// The list then stands at its first row.
    void setLabels(const QStringList &labels);

    /// The row in the band; -1 only in an empty list. An index out of range takes the nearest row.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    Q_INVOKABLE void turnTo(int index);
    /// Turns the list to the row. `offset` is how many pixels below the band's middle the tap fell.
    Q_INVOKABLE virtual void tap(int index, double offset = 0);

signals:
    /// The user has brought another row into the band.
    void change();
    /// After the change that the tap makes, if any.
    void tapped(int index, double offset);
    void labelsChanged();
    void selectedIndexChanged();

private:
    QStringList m_labels;
    int m_selectedIndex = -1;
};

} // namespace brellix
