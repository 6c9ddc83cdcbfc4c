#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

namespace brellix::test {

/// The distances that may be shown between two ports: those that the service has given for them,
/// under whatever exclusions, and those that the user has typed.
class Ledger
{
public:
    void note(const QString &fromID, const QString &toID, double miles)
    {
        m_tenths[{fromID, toID}].insert(tenths(miles));
    }

    bool holds(const QString &fromID, const QString &toID, double miles) const
    {
        return m_tenths.value({fromID, toID}).contains(tenths(miles));
    }

private:
    static QString tenths(double miles) { return QString::number(miles, 'f', 1); }

    QHash<QStringList, QSet<QString>> m_tenths;
};

} // namespace brellix::test
