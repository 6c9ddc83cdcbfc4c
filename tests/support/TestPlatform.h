#pragma once

#include "platform/Platform.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>
#include <vector>

namespace brellix::test {

/// Credentials in memory, which a test can keep from being ready, as a keychain is until it has
/// answered.
class HeldCredentials final : public Credentials
{
public:
    void whenReady(QObject *owner, std::function<void()> then) override
    {
        if (m_held)
            m_waiting.emplace_back(owner, std::move(then));
        else
            then();
    }

    void hold() { m_held = true; }
    void release()
    {
        m_held = false;
        for (auto &[owner, then] : std::exchange(m_waiting, {})) {
            if (owner)
                then();
        }
    }

private:
    bool m_held = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};

/// A device for one test: a clock that the test moves, an empty storage folder, credentials in
/// memory and a browser that only takes notes. A run is under way from construction on.
class TestPlatform final : private UrlOpener
{
public:
    /// `endpoint` is the ENDPOINT of the test's service; by default nothing answers.
    explicit TestPlatform(const QString &endpoint = "http://127.0.0.1:1/messagebroker/amf");

    /// Ends the run and begins another on the same storage and credentials.
    void restart();

    ManualClock clock;
    HeldCredentials credentials;
    QList<QUrl> openedUrls;
    /// As on a desktop with no browser and no mail program.
    bool opensNoUrl = false;
    const QTemporaryDir storage;

    // A change to one of these counts from the next restart.
    Device device = Device::detect();
    Settings settings;
    QString applicationDir;

private:
    bool open(const QUrl &url) override
    {
        openedUrls.append(url);
        return !opensNoUrl;
    }

    std::optional<Platform> m_run;
};

} // namespace brellix::test
