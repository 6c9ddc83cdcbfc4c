// remembered-login FOLDER [USER PASSWORD]
// One short run of the application: it stores the login if one is given, prints the login that it
// remembers, and quits at once.

#include "data/Constant.h"
#include "data/LocalDataManager.h"
#include "platform/Keychain.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace brellix;

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    SystemClock clock;
    SystemUrlOpener urlOpener;
    Keychain keychain("Orvo Distance test");
    const Platform platform({.clock = clock,
                             .credentials = keychain,
                             .urlOpener = urlOpener,
                             .storageDir = arguments.value(1)});

    keychain.load(Constant::COOKIE_PASSWD);
    keychain.whenReady(&keychain, [&] {
        if (arguments.size() == 4)
            LocalDataManager::saveUserAndPwd(arguments[2], arguments[3]);
        QTextStream(stdout) << LocalDataManager::getUseridCookie() << ':'
                            << LocalDataManager::getPwdCookie() << '\n';
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
