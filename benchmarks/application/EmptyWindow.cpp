// The least that a Qt Quick program can be, to compare the application's launch with.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 480; height: 800; visible: true }");
    return QGuiApplication::exec();
}
