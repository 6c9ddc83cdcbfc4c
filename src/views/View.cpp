/*
 * Keeps the state that screens share, and turns each real change of the active flag into the
 * signal and then the matching hook, with the new value already stored.
 */
#include "views/View.h"

namespace brellix {

View::View(ScreenId screen, const QString &layoutFile, QObject *parent)
    : QObject(parent), m_screen(screen), m_layout("qrc:/qml/Orvo/Views/" + layoutFile)
{}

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
