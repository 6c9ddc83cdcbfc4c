#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// A pop-up that points at the control that opened it. Drawn by CalloutPopup.
class Callout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen owns it.")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    using QObject::QObject;

    bool isOpen() const { return m_isOpen; }
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void toggle();

signals:
    void isOpenChanged();
    /// Before the content shows.
    void opening();
    /// However it was closed.
    void closed();

private:
    bool m_isOpen = false;
};

} // namespace brellix
