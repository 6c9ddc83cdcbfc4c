#pragma once

#include "platform/Singleton.h"
#include "sqlite/SQLRunnerUnpooled.h"

namespace brellix {

/// The local port database. The first run makes a working copy of the shipped file; later runs
/// keep that copy, which the sync brings up to date.
class SQLService final : public Singleton<SQLService>
{
public:
    explicit SQLService(singletonEnforcer);

    void execute(const QString &sql, const QVariantHash &parameters, Responder responder)
    {
        m_runner.execute(sql, parameters, std::move(responder));
    }

    bool isIdle() const { return m_runner.isIdle(); }

private:
    SQLRunnerUnpooled m_runner;
};

} // namespace brellix
