/*
 * Runs the service as a child process on a temporary data folder and prepares users and files for
 * it. `start` learns the address from the program's first line of output, and the other methods
 * build on that address. Failures are thrown as exceptions.
 */
#include "support/RealService.h"

#include "dto/business/AccountRecords.h"
#include "support/BlockingClient.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSaveFile>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

namespace brellix::test {
namespace {

[[noreturn]] void fail(const QString &reason)
{
    throw std::runtime_error("orvo-service: " + reason.toStdString());
}

} // namespace

RealService::RealService(const QStringList &flags)
{
    m_process.setProgram(QCoreApplication::applicationDirPath() + "/orvo-service");
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the program starts, and has the kernel kill the service even when
    // the test process dies without running destructors.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start(0, flags);
}

RealService::~RealService()
{
    kill();
}

RealService::User RealService::registerUser(const User &user) const
{
    // The service is sent the MD5 digest in hex in place of the password.
    const auto digest = QCryptographicHash::hash(user.password.toUtf8(), QCryptographicHash::Md5);
    const amf::Reply reply = BlockingClient(m_baseUrl).doBusiness(
        InParamOPUserRegister{.Email = user.email,
                              .OperName = user.nickname,
                              .OperPassword = QString(digest.toHex()),
                              .CorporationName = "Example Shipping"});
    if (reply.faultText)
        fail(*reply.faultText);
    return user;
}

QString RealService::signInElsewhere(const User &user) const
{
    BlockingClient client(m_baseUrl);
    if (!client.signIn(user.email, user.password))
        fail("cannot sign in as " + user.email);
    return client.token;
}

void RealService::putFile(const QString &name, const QByteArray &content) const
{
    QSaveFile file(pathOf(name));
    // QSaveFile writes to a temporary file and renames it on commit, so the service never reads a
    // half-written one.
    if (!file.open(QFile::WriteOnly) || file.write(content) < 0 || !file.commit())
        fail(file.errorString());
}

bool RealService::stop()
{
    m_process.terminate();
    return m_process.waitForFinished() && m_process.exitStatus() == QProcess::NormalExit
           && m_process.exitCode() == 0;
}

void RealService::kill()
{
    m_process.kill();
    m_process.waitForFinished();
}

void RealService::restart(const QStringList &flags)
{
    // The result is ignored, because it is also false when the program was already killed.
    stop();
    start(QUrl(m_baseUrl).port(), flags);
}

void RealService::start(int port, const QStringList &flags)
{
    m_process.setArguments(
        QStringList{"--port", QString::number(port), "--data-dir", m_dataDir.path()} + flags);
    m_process.start();
    while (!m_process.canReadLine()) {
        // False when the program ends or the default 30 seconds pass without output.
        if (!m_process.waitForReadyRead())
            fail("did not start");
    }
    m_baseUrl = m_process.readLine().trimmed();
}

} // namespace brellix::test
