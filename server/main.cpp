#include "Service.h"
#include "gateway/HttpServer.h"

#include <QCoreApplication>
#include <QUrl>

#include <csignal>
#include <iostream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace brellix::server {
namespace {

/// Must run before any thread starts, so that all inherit the mask and leave these to sigwait.
sigset_t holdBackStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

/// Left to itself, the C library gives each of the many worker threads a heap of its own, and each
/// heap keeps the pages of its largest searches and of the routes it added to the router's cache:
/// after a load they held some 45 MB more than two heaps shared by all, which answer about as fast.
void shareFewHeaps()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
}

/// Every connection takes a file, and the usual soft limit of 1024 is far below what the system
/// allows.
void takeAllowedFiles()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int fail(const QString &reason)
{
    qWarning("%s", qUtf8Printable(reason));
    return EXIT_FAILURE;
}

QString baseUrl(const QString &host, int port)
{
    QUrl url;
    url.setScheme("http");
    url.setHost(host);
    url.setPort(port);
    return url.toString();
}

int run(const Options &options)
{
    const sigset_t stopSignals = holdBackStopSignals();
    shareFewHeaps();
    // The database holds password hashes and commercial figures: for our own user only.
    umask(S_IRWXG | S_IRWXO);
    takeAllowedFiles();
    if (!QDir().mkpath(options.dataDir))
        return fail("Cannot create the folder " + options.dataDir);

    auto tables =
        Tables::read(QCoreApplication::applicationDirPath() + "/service-data", options.dataDir);
    if (!tables)
        return EXIT_FAILURE;
    Service service(options, std::move(*tables));
    if (!service.open())
        return EXIT_FAILURE;

    HttpServer server(service.gateway(), options.httpLimits, options.proxy);
    const auto port = server.start(options.host, options.port);
    if (!port)
        return fail("Cannot listen on " + baseUrl(options.host, options.port));
    std::cout << baseUrl(options.host, *port).toStdString() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    // A stalled client must not keep us here. Whatever was answered is on the disk already.
    if (!server.stop(1s))
        std::_Exit(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace brellix::server

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(ORVO_VERSION);
    return brellix::server::run(brellix::server::Options::parse(QCoreApplication::arguments()));
}
