#pragma once

#include "session/AppHost.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// The state of the top tab bar. The tabs of the voyage open one by one as the user moves forward.
class TopBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tab bar belongs to the navigator.")
    Q_PROPERTY(QVariantList topBarArr READ topBarArr NOTIFY itemsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)

public:
    explicit TopBar(QObject *parent);

    QVariantList topBarArr() const;
    int selectedIndex() const { return int(m_selected); }
    bool isEnabled() const { return m_enabled; }

    void select(Tab tab);
    void setEnabled(bool enabled);
    /// A value that is no tab is ignored.
    void enableButton(Tab tab, bool enabled);

signals:
    void itemsChanged();
    void selectedIndexChanged();
    void enabledChanged();

private:
    QList<bool> m_buttonEnabled{true, true, false, false, false, false};
    Tab m_selected = Tab::Map;
    /// Until the first sign-in.
    bool m_enabled = false;
};

} // namespace brellix
