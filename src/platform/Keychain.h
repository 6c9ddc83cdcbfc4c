#pragma once

#include "platform/Credentials.h"

#include <QObject>

#include <functional>

namespace QKeychain {
class Job;
}

namespace brellix {

/// Credentials kept in the system's protected storage. Where none answers they last for this run
/// only: a secret is never written anywhere else.
class Keychain final : public QObject, public Credentials
{
    Q_OBJECT

public:
    /// `service` is the name under which the system files this application's secrets.
    explicit Keychain(QString service);
    /// Waits briefly for unfinished writes, so that a login made just before quitting is kept.
    ~Keychain() override;

    /// Fetches a stored secret, which `read` gives from the time `done` is called.
    void load(const QString &name, std::function<void()> done);
    void write(const QString &name, const QString &secret) override;

signals:
    void idle();

private:
    void start(QKeychain::Job *job, const QString &name);

    QString m_service;
    int m_runningJobs = 0;
};

} // namespace brellix
