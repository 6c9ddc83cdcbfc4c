#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace brellix {

/// Secrets by name. This class keeps them in memory, for one run; Keychain makes them last.
class Credentials
{
public:
    virtual ~Credentials() = default;

    /// The secret, or "" when there is none.
    QString read(const QString &name) const { return m_secrets.value(name, ""); }
    /// Calls `then` once the stored secrets can be read, unless `owner` is gone by then. Those in
    /// memory can be read at once.
    virtual void whenReady(QObject *owner, std::function<void()> then)
    {
        Q_UNUSED(owner)
        then();
    }

    /// Writing "" forgets the secret.
    virtual void write(const QString &name, const QString &secret) { m_secrets[name] = secret; }

private:
    QHash<QString, QString> m_secrets;
};

} // namespace brellix
