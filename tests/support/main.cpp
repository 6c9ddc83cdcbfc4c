#include <QGuiApplication>
#include <gmock/gmock.h>

#include <ctime>

/// Read by the leak sanitizer. Qt 6.4's controls now and then lose their copy of a mouse event,
/// and its software renderer never frees the texture of a BorderImage.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt6QuickTemplates2.so\n"
           "leak:QSGTexture::QSGTexture";
}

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
