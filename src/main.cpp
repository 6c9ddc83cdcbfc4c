#include "OrvoDistance.h"
#include "data/Constant.h"
#include "platform/Keychain.h"
#include "platform/Platform.h"
#include "platform/QuitOnSignal.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QThreadPool>

#include <iostream>

#include <unistd.h>

using namespace brellix;

namespace {

struct Options
{
    Device device = Device::detect();
    QString storageDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QString settingsFile;
    QString keychainService = QGuiApplication::applicationName();
};

constexpr char SCALE_FACTOR[] = "QT_SCALE_FACTOR";
/// Says that this launch set the factor, which nothing that it starts is to take.
constexpr char SCALED_TO_FIT[] = "ORVO_SCALED_TO_FIT";

[[noreturn]] void refuse(const QString &reason)
{
    std::cerr << "orvo-distance: " << reason.toStdString() << '\n';
    std::exit(EXIT_FAILURE);
}

Options readCommandLine()
{
    const QCommandLineOption screen(
        "screen", "The phone that the window stands in for; 480x800@240 by default.", "WxH@DPI");
    const QCommandLineOption dataDir("data-dir", "Where the application keeps its files.", "DIR");
    const QCommandLineOption settings(
        "settings", "An INI file of settings; settings.ini in the data folder by default.", "FILE");

    QCommandLineParser parser;
    parser.setApplicationDescription("Sea distances and voyage estimates.");
    parser.addHelpOption();
    parser.addOptions({screen, dataDir, settings});
    parser.process(QGuiApplication::arguments());

    Options options;
    if (parser.isSet(screen)) {
        const auto parsed = Screen::parse(parser.value(screen));
        if (!parsed)
            refuse("--screen takes a size and a density, as in 1080x1920@420");
        options.device.screen = *parsed;
    }
    if (parser.isSet(dataDir)) {
        options.storageDir = QDir(parser.value(dataDir)).absolutePath();
        // Each folder remembers a user id of its own, and so needs a password of its own.
        options.keychainService += " (" + options.storageDir + ')';
    }
    options.settingsFile = options.storageDir + "/settings.ini";
    if (parser.isSet(settings)) {
        options.settingsFile = parser.value(settings);
        if (!QFileInfo(options.settingsFile).isReadable())
            refuse("cannot read " + options.settingsFile);
    }
    return options;
}

/// On a desktop whose screen is smaller than the phone, Qt draws the window scaled down, and every
/// size inside stays that of the phone. Qt takes its factor only as it starts, and the screen can
/// be measured only once it has, so a launch that finds the phone too large starts itself again
/// with the factor set. `launchArguments` are those of the launch, which Qt has not yet pruned.
void scaleDownToFit(const Options &options, const std::vector<char *> &launchArguments)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!options.device.isDesktop || !screen || qEnvironmentVariableIsSet(SCALE_FACTOR)
        || qEnvironmentVariableIsSet(SCALED_TO_FIT)
        || QGuiApplication::platformName() == "offscreen")
        return;
    const double scale = options.device.screen.scaleToFit(screen->availableSize());
    if (scale >= 1)
        return;
    qputenv(SCALE_FACTOR, QByteArray::number(scale));
    qputenv(SCALED_TO_FIT, "1");
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    execv(program.constData(), launchArguments.data());
    // Where that failed, the window is shown as it is.
    qunsetenv(SCALE_FACTOR);
}

} // namespace

int main(int argc, char **argv)
{
    // Every size in the application is in device pixels.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The help needs no display.
    const auto isHelp = [](std::string_view word) { return word == "--help" || word == "-h"; };
    if (std::any_of(argv, argv + argc, isHelp))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::vector<char *> launchArguments(argv, argv + argc + 1);
    const QGuiApplication application(argc, argv);
    // Or the browser that a link opens would take it too.
    if (qEnvironmentVariableIsSet(SCALED_TO_FIT))
        qunsetenv(SCALE_FACTOR);
    QGuiApplication::setApplicationName("Orvo Distance");
    quitOnSignal();
    // The first text to be laid out would wait for the system's fonts to be listed.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });

    const Options options = readCommandLine();
    scaleDownToFit(options, launchArguments);
    qunsetenv(SCALED_TO_FIT);
    if (!QDir().mkpath(options.storageDir))
        refuse("cannot create " + options.storageDir);

    SystemClock clock;
    SystemUrlOpener urlOpener;
    Keychain keychain(options.keychainService);
    const Platform platform({
        .clock = clock,
        .credentials = keychain,
        .urlOpener = urlOpener,
        .device = options.device,
        .settings = Settings::load(options.settingsFile),
        .applicationDir = QGuiApplication::applicationDirPath(),
        .storageDir = options.storageDir,
    });

    const OrvoDistance app;
    // Reading the keychain takes a while, and sign-in can wait for it: the splash stays longer.
    QObject::connect(
        &app.window(), &QQuickWindow::frameSwapped, &keychain,
        [&keychain] { keychain.load(Constant::COOKIE_PASSWD); }, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
