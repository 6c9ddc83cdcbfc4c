#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// A message in a strip at the top of the window. AlertLayer draws all that are open.
class AlertMsg : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Whoever has something to say makes one.")

public:
    using QObject::QObject;

    /// Shows the text in a pop-up of its own, which needs no owner and ends some time after it has
    /// closed. `source` is whatever raised it.
    static AlertMsg &show(const QString &text, double seconds = 0, const QObject *source = nullptr);

    /// Of a fault text only the server's own message shows. With 0 seconds it stays until closed.
    /// A modal message keeps every tap from what lies under it.
    void showMsg(const QString &text, double seconds = 0, bool modal = false);
    Q_INVOKABLE void close();

    QString message() const { return m_message; }
    bool isOpen() const { return m_isOpen; }
    bool isModal() const { return m_isModal; }
    /// Only compared, for it may be gone.
    const QObject *source() const { return m_source; }

signals:
    void closed();

protected:
    /// Makes a pop-up that belongs to nobody end once it has closed.
    void disposeWhenClosed();

private:
    QString m_message;
    bool m_isOpen = false;
    bool m_isModal = false;
    const QObject *m_source = nullptr;
};

} // namespace brellix
