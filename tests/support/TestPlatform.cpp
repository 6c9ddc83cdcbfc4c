/*
 * Builds the run that a test works on from facilities that TestPlatform itself owns, so a restart
 * keeps clock, credentials and storage.
 */
#include "support/TestPlatform.h"

#include "platform/Texts.h"

#include <QCoreApplication>

namespace brellix::test {

TestPlatform::TestPlatform(const QString &endpoint)
    : settings(Settings::forEndpoint(endpoint)),
      applicationDir(QCoreApplication::applicationDirPath())
{
    restart();
}

void TestPlatform::restart()
{
    // emplace destroys the old run before it builds the next, so two never overlap.
    m_run.emplace(Platform::Facilities{
        .clock = clock,
        .credentials = credentials,
        .urlOpener = *this,
        .device = device,
        .settings = settings,
        .applicationDir = applicationDir,
        .storageDir = storage.path(),
    });
    Texts::setLocale(Texts::ENGLISH);
}

} // namespace brellix::test
