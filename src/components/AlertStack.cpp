/*
 * Presents the raised alerts to QML as a flat list model, the latest last. raise adds a row,
 * closed only refreshes it, and the row goes when the alert is destroyed or raised again. A closed
 * alert thus keeps its row for a while, so whoever wants the open ones must check isOpen.
 */
#include "components/AlertStack.h"

#include "components/AlertDemoMsg.h"

#include <QQmlEngine>

namespace brellix {
namespace {

enum Role { Alert = Qt::UserRole, Message, IsOpen, IsModal, IsDemo };

} // namespace

AlertStack *AlertStack::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would take ownership of the singleton and delete it.
    QQmlEngine::setObjectOwnership(&getInstance(), QQmlEngine::CppOwnership);
    return &getInstance();
}

void AlertStack::raise(AlertMsg &alert)
{
    // An alert raised again moves to the end, and remove also drops its old connections, so each
    // signal still arrives once.
    remove(&alert);
    beginInsertRows({}, rowCount(), rowCount());
    m_alerts.append(&alert);
    endInsertRows();

    connect(&alert, &QObject::destroyed, this, &AlertStack::remove);
    connect(&alert, &AlertMsg::closed, this, [this, &alert] {
        const QModelIndex row = index(static_cast<int>(m_alerts.indexOf(&alert)));
        emit dataChanged(row, row);
    });
}

QStringList AlertStack::messages() const
{
    QStringList messages;
    for (const AlertMsg *alert : m_alerts) {
        if (alert->isOpen())
            messages.append(alert->message());
    }
    return messages;
}

void AlertStack::closeRaisedBy(const QObject *source) const
{
    // Null would match every alert that was raised without a source.
    if (!source)
        return;
    // The loop runs over a copy, since a handler of closed may raise or remove alerts.
    for (AlertMsg *alert : QList(m_alerts)) {
        if (alert->source() == source)
            alert->close();
    }
}

int AlertStack::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_alerts.size());
}

QVariant AlertStack::data(const QModelIndex &index, int role) const
{
    AlertMsg *alert = m_alerts.at(index.row());
    switch (role) {
    case Alert:
        return QVariant::fromValue(alert);
    case Message:
        return alert->message();
    case IsOpen:
        return alert->isOpen();
    case IsModal:
        return alert->isModal();
    case IsDemo:
        return qobject_cast<AlertDemoMsg *>(alert) != nullptr;
    }
    return {};
}

QHash<int, QByteArray> AlertStack::roleNames() const
{
    return {{Alert, "alert"},
            {Message, "message"},
            {IsOpen, "isOpen"},
            {IsModal, "isModal"},
            {IsDemo, "isDemo"}};
}

void AlertStack::remove(const QObject *alert)
{
    const auto row = static_cast<int>(m_alerts.indexOf(alert));
    if (row < 0)
        return;
    // When destroyed calls this, the object is no longer an AlertMsg, so only its QObject part may
    // be used.
    alert->disconnect(this);
    beginRemoveRows({}, row, row);
    m_alerts.remove(row);
    endRemoveRows();
}

} // namespace brellix
