#pragma once

#include "platform/Singleton.h"

#include <QObject>
#include <QVariant>

namespace brellix {

/// Brings the local port database up to date from the service. The two syncs are independent and
/// return at once; the guest runs neither. A sync that fails anywhere keeps its old time, so the
/// next sign-in asks for the same ports again.
class PortSyncService final : public QObject, public Singleton<PortSyncService>
{
    Q_OBJECT

public:
    explicit PortSyncService(singletonEnforcer) {}

    void syncDelPortInfo();
    void syncUpdatePortInfo();

private:
    struct Kind;
    struct Run;

    template <typename Request>
    void start(const Kind &kind);
    void writeNext(const std::shared_ptr<Run> &run);
    void storeTime(const Run &run);
};

} // namespace brellix
