#pragma once

#include "localdb/PortItem.h"
#include "platform/Singleton.h"

#include <QObject>

namespace brellix {

/// Reads the local port database. Both loads return at once; one that fails changes nothing.
class PortDbService final : public QObject, public Singleton<PortDbService>
{
    Q_OBJECT

public:
    explicit PortDbService(singletonEnforcer) {}

    /// Every port, in the order of their names.
    const QList<PortItem> &portArr() const { return m_portArr; }

    /// The list is rebuilt only when the number of ports has changed.
    void loadPort();
    /// Hands the stored sync times to GClient.
    void loadSyncTime();

signals:
    void portArrChanged();

private:
    void takePorts(const SQLRows &rows);

    QList<PortItem> m_portArr;
};

} // namespace brellix
