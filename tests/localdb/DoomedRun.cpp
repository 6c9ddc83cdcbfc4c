// doomed-run FOLDER ENDPOINT BYTES
// One short run of the application that writes all it ever writes: a setting, the working copy of
// the port database, and a sync. It is killed in the act of writing beyond that many bytes of a
// file.

#include "data/LocalDataManager.h"
#include "localdb/PortDbService.h"
#include "localdb/PortSyncService.h"
#include "platform/Credentials.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/resource.h>

using namespace brellix;

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    SystemClock clock;
    SystemUrlOpener urlOpener;
    Credentials credentials;
    const Platform platform({.clock = clock,
                             .credentials = credentials,
                             .urlOpener = urlOpener,
                             .settings = Settings::forEndpoint(arguments.value(2)),
                             .applicationDir = QCoreApplication::applicationDirPath(),
                             .storageDir = arguments.value(1)});

    const rlim_t bytes = arguments.value(3).toUInt();
    const rlimit fileSize{.rlim_cur = bytes, .rlim_max = bytes};
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    setrlimit(RLIMIT_FSIZE, &fileSize);

    LocalDataManager::setDefaultSpeed(15);
    QObject::connect(&PortDbService::getInstance(), &PortDbService::portArrChanged,
                     &QCoreApplication::quit);
    PortSyncService::getInstance().syncUpdatePortInfo();
    return QCoreApplication::exec();
}
