/*
 * Mirrors the secrets held in memory to the system's keychain through asynchronous jobs. A load
 * fills the memory copy when its job ends, while a write changes that copy first, so reading sees
 * it at once. One counter follows the loads and decides when `ready` goes out; the other follows
 * every job and decides when `idle` does, which the destructor waits for.
 */
#include "platform/Keychain.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

using namespace std::chrono_literals;

namespace brellix {

Keychain::Keychain(QString service) : m_service(std::move(service)) {}

Keychain::~Keychain()
{
    if (m_runningJobs == 0)
        return;
    QEventLoop loop;
    connect(this, &Keychain::idle, &loop, &QEventLoop::quit);
    // Bounds the wait, should a job hang.
    QTimer::singleShot(3s, &loop, &QEventLoop::quit);
    loop.exec();
}

void Keychain::load(const QString &name)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    connect(job, &QKeychain::Job::finished, this, [this, job, name] {
        // The base version changes memory only; this class's own `write` would start another job
        // to store what was just read.
        if (job->error() == QKeychain::NoError)
            Credentials::write(name, job->textData());
        // A failed load counts down too, so a missing secret does not hold up those waiting.
        if (--m_runningLoads == 0) {
            m_loaded = true;
            emit ready();
        }
    });
    ++m_runningLoads;
    start(job, name);
}

void Keychain::whenReady(QObject *owner, std::function<void()> then)
{
    // Before the first load has finished `m_loaded` is false, so a caller that comes ahead of any
    // load waits as well.
    if (m_loaded && m_runningLoads == 0)
        then();
    else
        connect(this, &Keychain::ready, owner, std::move(then), Qt::SingleShotConnection);
}

void Keychain::write(const QString &name, const QString &secret)
{
    Credentials::write(name, secret);
    if (secret.isEmpty()) {
        start(new QKeychain::DeletePasswordJob(m_service), name);
        return;
    }
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(secret);
    start(job, name);
}

// A job deletes itself when it has finished, and jobs run in the order in which they start.
void Keychain::start(QKeychain::Job *job, const QString &name)
{
    job->setKey(name);
    job->setInsecureFallback(false);
    connect(job, &QKeychain::Job::finished, this, [this] {
        if (--m_runningJobs == 0)
            emit idle();
    });
    ++m_runningJobs;
    job->start();
}

} // namespace brellix
