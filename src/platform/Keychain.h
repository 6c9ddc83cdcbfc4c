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

    /// Fetches a stored secret. Until it is there, or known to be missing, the keychain is not
    /// ready.
    void load(const QString &name);
    void whenReady(QObject *owner, std::function<void()> then) override;
    void write(const QString &name, const QString &secret) override;

signals:
    void idle();
    void ready();

private:
    void start(QKeychain::Job *job, const QString &name);

    QString m_service;
    int m_runningJobs = 0;
    int m_runningLoads = 0;
    bool m_loaded = false;
};

} // namespace brellix
