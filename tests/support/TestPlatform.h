#pragma once

#include "platform/Platform.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QTemporaryDir>
#include <QUrl>

#include <optional>

namespace brellix::test {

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
    Credentials credentials;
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
