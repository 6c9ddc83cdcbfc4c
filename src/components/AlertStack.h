#pragma once

#include "components/AlertMsg.h"
#include "platform/Singleton.h"

#include <QAbstractListModel>

class QJSEngine;
class QQmlEngine;

namespace brellix {

/// The message pop-ups of the window, the latest last. One that has closed stays, to fade out.
class AlertStack final : public QAbstractListModel, public Singleton<AlertStack>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AlertStack(singletonEnforcer) {}
    static AlertStack *create(QQmlEngine *, QJSEngine *);

    /// Puts the pop-up on top of the others.
    void raise(AlertMsg &alert);
    /// The texts of the pop-ups that are open, the latest last.
    QStringList messages() const;
    void closeRaisedBy(const QObject *source) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void remove(const QObject *alert);

    QList<AlertMsg *> m_alerts;
};

} // namespace brellix
