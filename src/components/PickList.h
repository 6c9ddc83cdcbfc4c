#pragma once

#include "components/CalloutButton.h"

#include <QStringList>

namespace brellix {

/// A callout button whose callout lists entries to pick from. Drawn by PickButton.
class PickList : public brellix::CalloutButton
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(QStringList labels READ labels NOTIFY entriesChanged)
    Q_PROPERTY(QStringList icons READ icons NOTIFY entriesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    using CalloutButton::CalloutButton;

    QStringList labels() const { return m_labels; }
    QStringList icons() const { return m_icons; }
    /// `icons` names one icon for each label, or none at all.
    void setEntries(const QStringList &labels, const QStringList &icons = {});

    /// The marked entry, -1 for none. A pick changes neither this nor the button's label: the
    /// owner does, where the pick is a choice that lasts.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    Q_INVOKABLE void pick(int index);

    bool closesOnPick = true;

signals:
    /// After the pick has closed the callout, and also for the entry that is already marked.
    void picked(int index);
    void entriesChanged();
    void selectedIndexChanged();

private:
    QStringList m_labels;
    QStringList m_icons;
    int m_selectedIndex = -1;
};

} // namespace brellix
