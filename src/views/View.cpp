#include "views/View.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace brellix {

View::View(const QString &layoutFile, QObject *parent)
    : QObject(parent), m_layout("qrc:/qml/Orvo/Views/" + layoutFile)
{
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
            &View::deviceKeyboardChanged);
}

QString View::name() const
{
    return QString(metaObject()->className()).section("::", -1);
}

void View::setActive(bool active)
{
    if (std::exchange(m_active, active) == active)
        return;
    emit activeChanged();
    if (active)
        activated();
    else
        deactivated();
}

bool View::isDeviceKeyboardShown()
{
    return QGuiApplication::inputMethod()->isVisible();
}

} // namespace brellix
