/*
 * Loads the layout, fixes the window's size on a desktop and reports when the user comes back.
 */
#include "shell/MainWindow.h"

#include "session/GClient.h"

#include <QGuiApplication>

namespace brellix {

MainWindow::MainWindow(const QUrl &layout, const QVariantMap &properties)
{
    m_engine.addImportPath(":/qml");
    // Required properties must be known before load creates the root object, or its creation
    // fails.
    m_engine.setInitialProperties(properties);
    m_engine.load(layout);
    // After a failed load the list of roots is empty, value(0) gives null and the check below ends
    // the program.
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
    if (!m_window)
        qFatal("The window's layout cannot be loaded.");
    connect(&GClient::getInstance(), &GClient::localeChanged, &m_engine, &QQmlEngine::retranslate);

    const Device &device = Platform::device();
    if (device.isDesktop) {
        const QSize size(device.screen.width, device.screen.height);
        // Equal minimum and maximum sizes keep the user from resizing the window.
        m_window->setMinimumSize(size);
        m_window->setMaximumSize(size);
        m_window->resize(size);
        connect(m_window, &QWindow::windowStateChanged, this,
                [this](Qt::WindowState state) { setAway(state == Qt::WindowMinimized); });
    } else {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { setAway(state != Qt::ApplicationActive); });
    }
    m_window->show();
}

void MainWindow::setAway(bool away)
{
    // Only the change from away to present signals; repeated states, and the first activation
    // after the start, do not.
    if (std::exchange(m_away, away) && !away)
        emit reactivated();
}

} // namespace brellix
