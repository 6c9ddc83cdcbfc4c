#pragma once

#include "support/AnimationJumper.h"
#include "support/QmlWarningGuard.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace brellix::test {

/// Drives a real window as a user would, and fails the test on any QML warning while it lives.
///
/// A path names a visible item by objectNames, each somewhere inside the one before it. An index
/// chooses among several, in reading order: "portRow[1]/speedBox". What is in a pop-up is not
/// inside the pop-up's owner. Each call first lets events, layouts and animations come to rest; an
/// action on an item that is not there fails the test.
class TestWindow
{
    Q_DISABLE_COPY_MOVE(TestWindow)

public:
    TestWindow() = default;
    virtual ~TestWindow() = default;

    /// Fills a window as large as the device's screen with the root item of this QML text. The
    /// objects among the properties must outlive this.
    void load(const QByteArray &qml, const QVariantMap &properties = {});
    /// Drives a window that somebody else has made.
    void attach(QQuickWindow &window);
    QQuickWindow &window() const { return *m_window; }

    virtual void settle();

    /// Null when there is no such item.
    QQuickItem *find(const QString &path);
    QList<QQuickItem *> findAll(const QString &path);
    bool shows(const QString &path) { return find(path) != nullptr; }
    QVariant property(const QString &path, const char *name);
    QString text(const QString &path) { return property(path, "text").toString(); }
    QStringList texts(const QString &path);
    /// Where the item is in the window.
    QRectF bounds(const QString &path);

    /// Scrolls the item into view and gives its centre.
    QPoint reveal(const QString &path);
    void tap(const QString &path) { tapAt(reveal(path)); }
    void tapAt(QPoint position);
    void doubleTap(const QString &path);
    /// Taps the item of this path that has the text, scrolling its list as far as it takes.
    void tapText(const QString &path, const QString &text);
    /// Taps an entry of the open pick list or port list.
    void pick(const QString &label) { tapText("pickRow", label); }
    /// Drags across the item's centre: towards the left for -1, towards the right for 1.
    void swipe(const QString &path, int offset);
    void drag(QPoint from, QPoint to);

    /// Types on the hardware keyboard, into whatever has the focus.
    void type(const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Taps a text input and types over what it holds.
    void fill(const QString &path, const QString &text);
    /// Taps one key of the keypad for each character. The others are "keyDEL", "keyhide" and so on.
    void tapKeys(const QString &characters);
    /// Taps a number field, clears it and enters the number. The keypad stays open.
    void enterNumber(const QString &path, const QString &number);
    /// Tells the layouts that the device's on-screen keyboard has come or gone.
    void setDeviceKeyboardShown(bool shown);

    /// Also saves the picture as build/screens/<name>.png.
    QImage screenshot(const QString &name);

    /// Taps and drags come from a finger in place of the mouse.
    bool usesTouch = false;

private:
    enum class Phase { Press, Move, Release };

    QQuickItem *expect(const QString &path);
    QPoint reveal(QQuickItem &item);
    void point(Phase phase, QPoint position);

    QmlWarningGuard m_warnings;
    AnimationJumper m_animations;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    std::unique_ptr<QObject> m_root;
    QPointer<QQuickWindow> m_window;
};

} // namespace brellix::test
