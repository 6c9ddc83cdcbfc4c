#pragma once

#include "session/ScreenId.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace brellix {

/// A screen of the navigator. Its layout takes it as the required property `view`. A screen that
/// is popped is deleted later, so the call that closed it runs to its end.
///
/// A subclass names its base in full, as `brellix::View`, or qmllint misses what it inherits.
class View : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator creates the screens.")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QUrl layout READ layout CONSTANT)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    ScreenId screen() const { return m_screen; }
    /// What its layout is found by.
    QString name() const { return screenName(m_screen); }
    QUrl layout() const { return m_layout; }

    /// Whether this is the screen on top.
    bool isActive() const { return m_active; }
    void setActive(bool active);

    /// Takes this screen off the navigator, unless it has left it already.
    void popView() { emit popRequested(); }

    /// Runs before another tab or another screen takes the place of what this one shows, once the
    /// keypad has closed: the moment to finish an edit.
    virtual void aboutToLeave() {}

signals:
    void activeChanged();
    void popRequested();

protected:
    /// `layoutFile` is the path of the layout within this module.
    View(ScreenId screen, const QString &layoutFile, QObject *parent);

    virtual void activated() {}
    /// Runs when the screen is covered or popped.
    virtual void deactivated() {}

private:
    ScreenId m_screen;
    QUrl m_layout;
    bool m_active = false;
};

} // namespace brellix
