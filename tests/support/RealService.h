#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace brellix::test {

/// The program orvo-service, running on a free port with an empty data folder. It ends with this
/// object, and with this process however that ends. What cannot be done throws, failing the test.
class RealService
{
public:
    struct User
    {
        QString email = "ann@example.com";
        QString password = "secret-1";
        QString nickname = "Annabel";
    };

    /// "--session-idle 0" makes every token expire at once; "--sign-in-grace 0" makes every sign-in
    /// displace the one before.
    explicit RealService(const QStringList &flags = {});
    ~RealService();

    /// Without a slash at the end.
    QString baseUrl() const { return m_baseUrl; }
    /// What the application's ENDPOINT must be.
    QString endpoint() const { return m_baseUrl + "/messagebroker/amf"; }
    qint64 processId() const { return m_process.processId(); }

    User registerUser(const User &user) const;
    User registerUser() const { return registerUser(User()); }
    /// Signs the user in from another device, and gives the token.
    QString signInElsewhere(const User &user) const;

    /// Writes a file of the data folder. Adverts and alerts count at once, a table from the next
    /// restart; data/README.md describes them.
    void putFile(const QString &name, const QByteArray &content) const;
    QString pathOf(const QString &name) const { return m_dataDir.filePath(name); }

    /// Sends SIGTERM and waits. True when the program ended by itself and reported success.
    bool stop();
    /// Sends SIGKILL and waits.
    void kill();
    /// Starts it again, after stopping it if need be, on the same port and folder and with these
    /// flags. Every token from before meets "Session timeout".
    void restart(const QStringList &flags = {});

private:
    void start(int port, const QStringList &flags);

    const QTemporaryDir m_dataDir;
    QProcess m_process;
    QString m_baseUrl;
};

} // namespace brellix::test
