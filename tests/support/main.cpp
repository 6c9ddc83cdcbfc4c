#include <QGuiApplication>
#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A zone east of Greenwich without summer time: mixing up UTC and local time shows.
    qputenv("TZ", "CST-8");
    tzset();

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
