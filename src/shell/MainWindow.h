#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace brellix {

/// The window and the engine that runs its layouts. On a desktop it has the size of the device's
/// screen, and keeps it; on a phone it fills the screen.
class MainWindow final : public QObject
{
    Q_OBJECT

public:
    /// Loads and shows a layout whose root is a Window with these required properties.
    MainWindow(const QUrl &layout, const QVariantMap &properties);

    QQuickWindow &window() const { return *m_window; }

signals:
    /// The user has come back to the application: on a desktop, by un-minimising the window.
    void reactivated();

private:
    void setAway(bool away);

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    bool m_away = false;
};

} // namespace brellix
