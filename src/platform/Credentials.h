#pragma once

#include <QHash>
#include <QString>

namespace brellix {

/// Secrets by name. This class keeps them in memory, for one run; Keychain makes them last.
class Credentials
{
public:
    virtual ~Credentials() = default;

    /// The secret, or "" when there is none.
    QString read(const QString &name) const { return m_secrets.value(name, ""); }

    /// Writing "" forgets the secret.
    virtual void write(const QString &name, const QString &secret) { m_secrets[name] = secret; }

private:
    QHash<QString, QString> m_secrets;
};

} // namespace brellix
