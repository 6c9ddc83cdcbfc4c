#include "views/View.h"

namespace brellix {

View::View(const QString &layoutFile, QObject *parent)
    : QObject(parent), m_layout("qrc:/qml/Orvo/Views/" + layoutFile)
{}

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

} // namespace brellix
