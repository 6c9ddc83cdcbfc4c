#pragma once

#include "platform/Clock.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"

#include <vector>

namespace brellix {

/// One run of the application and the world it runs in. While a Platform exists its facilities are
/// reached through the static functions; when it ends, the singletons of the run end with it.
class Platform
{
    Q_DISABLE_COPY_MOVE(Platform)

public:
    struct Facilities
    {
        Clock &clock;
        Credentials &credentials;
        UrlOpener &urlOpener;
        Device device;
        Settings settings;
        /// The files that ship with the application; never written.
        QString applicationDir;
        /// The files that the application keeps between runs.
        QString storageDir;
    };

    explicit Platform(Facilities facilities);
    ~Platform();

    static Clock &clock() { return current().m_facilities.clock; }
    static Credentials &credentials() { return current().m_facilities.credentials; }
    static UrlOpener &urlOpener() { return current().m_facilities.urlOpener; }
    static const Device &device() { return current().m_facilities.device; }
    static const Settings &settings() { return current().m_facilities.settings; }
    static QString applicationPath(const QString &relativePath);
    static QString storagePath(const QString &relativePath);

    /// Clean-ups run when the run ends, the last one registered first.
    static void atEnd(std::function<void()> cleanUp);

private:
    static Platform &current();

    Facilities m_facilities;
    std::vector<std::function<void()>> m_cleanUps;
};

} // namespace brellix
