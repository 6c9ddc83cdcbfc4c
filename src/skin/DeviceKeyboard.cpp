/*
 * Mirrors the visibility of Qt's input method in a flag and signals only when its value flips.
 */
#include "skin/DeviceKeyboard.h"

#include "session/GClient.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace brellix {

// visibleChanged reports later changes only, so a keyboard that is already up has to be read here.
DeviceKeyboard::DeviceKeyboard() : m_shown(QGuiApplication::inputMethod()->isVisible())
{
    const QInputMethod *method = QGuiApplication::inputMethod();
    connect(method, &QInputMethod::visibleChanged, this,
            [this, method] { setShown(method->isVisible()); });
}

bool DeviceKeyboard::isShownOnIOS() const
{
    return m_shown && GClient::getInstance().isIOS();
}

void DeviceKeyboard::setShown(bool shown)
{
    if (std::exchange(m_shown, shown) != shown)
        emit shownChanged();
}

} // namespace brellix
