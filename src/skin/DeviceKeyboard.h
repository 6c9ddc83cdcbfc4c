#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// The device's own on-screen keyboard. The window keeps its size under it, so each layout makes
/// the room that it needs.
class DeviceKeyboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(bool shownOnIOS READ isShownOnIOS NOTIFY shownChanged)

public:
    DeviceKeyboard();

    bool isShown() const { return m_shown; }
    bool isShownOnIOS() const;
    /// Takes note that the keyboard has come or gone; it does not raise it.
    void setShown(bool shown);

signals:
    void shownChanged();

private:
    bool m_shown;
};

} // namespace brellix
