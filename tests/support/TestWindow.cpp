/*
 * Turns paths into items and a user's gestures into window events. A lookup settles the window,
 * then searches the tree below its content item; an action on a path goes on to scroll the item
 * into view. Taps and drags then pass through point, which sends them as mouse or touch events.
 * load or attach has to come first, because the lookups and gestures work on m_window. Failures
 * are recorded without ending the test, so helpers return a harmless fallback.
 */
#include "support/TestWindow.h"

#include "platform/Platform.h"
#include "skin/DeviceKeyboard.h"
#include "support/ItemSearch.h"
#include "support/Wait.h"

#include <QDir>
#include <QQmlComponent>
#include <QTest>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

/// Enough for a chain of "next frame" actions, layouts and the animations that these start.
constexpr int SETTLING_FRAMES = 5;
constexpr int DRAG_STEPS = 10;

// An item without a text property reads as an empty string.
QString textOf(const QQuickItem *item)
{
    return item->property("text").toString();
}

// Made on first use and kept for the whole process, so that press, move and release come from one
// device.
QPointingDevice *touchScreen()
{
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

} // namespace

void TestWindow::load(const QByteArray &qml, const QVariantMap &properties)
{
    // The old root goes first, while the window and engine that it uses still exist; the next
    // lines replace both.
    m_root.reset();
    m_ownWindow = std::make_unique<QQuickWindow>();
    m_ownWindow->resize(Platform::device().screen.width, Platform::device().screen.height);
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(":/qml");

    QVariantMap initial = properties;
    // These three overwrite entries of the same names from the caller. As initial properties they
    // are in place before the root's Component.onCompleted runs.
    initial["parent"] = QVariant::fromValue(m_ownWindow->contentItem());
    initial["width"] = m_ownWindow->width();
    initial["height"] = m_ownWindow->height();
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl("qrc:/Test.qml"));
    if (component.isReady())
        m_root.reset(component.createWithInitialProperties(initial));
    // After a failure the empty window is still attached, so later lookups find nothing instead of
    // meeting a null window.
    EXPECT_TRUE(m_root) << component.errorString().toStdString();
    attach(*m_ownWindow);
}

void TestWindow::attach(QQuickWindow &window)
{
    m_window = &window;
    window.show();
    window.requestActivate();
    // Activation is asynchronous, and keys reach the focused item only in an active window.
    EXPECT_TRUE(waitUntil([&] { return window.isExposed() && window.isActive(); }));
    settle();
}

void TestWindow::settle()
{
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        handleEvents();
        m_animations.jump();
        // Sent directly, so that the frame's work is done within this turn; whatever that starts
        // is picked up by the next one.
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_window, &update);
    }
}

QQuickItem *TestWindow::find(const QString &path)
{
    // An empty list gives a null pointer here.
    return findAll(path).value(0);
}

QList<QQuickItem *> TestWindow::findAll(const QString &path)
{
    settle();
    return itemsAt(*m_window->contentItem(), path);
}

QVariant TestWindow::property(const QString &path, const char *name)
{
    const QQuickItem *item = expect(path);
    return item ? item->property(name) : QVariant();
}

QStringList TestWindow::texts(const QString &path)
{
    QStringList texts;
    std::ranges::transform(findAll(path), std::back_inserter(texts), textOf);
    return texts;
}

QRectF TestWindow::bounds(const QString &path)
{
    const QQuickItem *item = expect(path);
    return item ? item->mapRectToScene(QRectF({}, item->size())) : QRectF();
}

QPoint TestWindow::reveal(const QString &path)
{
    QQuickItem *item = expect(path);
    // The fallback lies outside the window, so a tap after a failed lookup hits nothing. A default
    // QPoint() would not do, as QTest takes it for the centre of the window.
    return item ? reveal(*item) : QPoint(-1, -1);
}

void TestWindow::tapAt(QPoint position)
{
    point(Phase::Press, position);
    point(Phase::Release, position);
    settle();
}

void TestWindow::doubleTap(const QString &path)
{
    QTest::mouseDClick(m_window, Qt::LeftButton, {}, reveal(path));
    settle();
}

void TestWindow::tapText(const QString &path, const QString &text)
{
    // A list makes only the rows that are in sight, so it is leafed through both ways.
    for (const double direction : {0.5, -0.5}) {
        // The rows are looked up afresh after each scroll, because a list makes and drops rows as
        // it moves.
        for (auto items = findAll(path); !items.isEmpty(); items = findAll(path)) {
            if (const auto item = std::ranges::find(items, text, textOf); item != items.end())
                return tapAt(reveal(**item));
            QQuickItem *list = scrollerOf(*items.first());
            // Half a height per step leaves an overlap: a list 400 high moves by 200. When
            // scrollBy gives false, the outer loop turns to -200.
            if (!list || !scrollBy(*list, direction * list->height()))
                break;
        }
    }
    ADD_FAILURE() << "No " << path.toStdString() << " reads " << text.toStdString();
}

void TestWindow::swipe(const QString &path, int offset)
{
    const QPoint centre = reveal(path);
    // One unit is a third of the window: at a width of 360, an offset of -1 ends 120 to the left
    // of the centre.
    drag(centre, centre + QPoint(offset * m_window->width() / 3, 0));
}

void TestWindow::drag(QPoint from, QPoint to)
{
    point(Phase::Press, from);
    // Multiplying before dividing makes the last step land exactly on the target: from 100 to 40
    // the moves go to 94, 88 and so on down to 40.
    for (int step = 1; step <= DRAG_STEPS; ++step)
        point(Phase::Move, from + (to - from) * step / DRAG_STEPS);
    point(Phase::Release, to);
    settle();
}

void TestWindow::type(const QString &text)
{
    for (const QChar character : text) {
        // Qt's key codes for letters and digits equal the Unicode values of the capitals, so "a"
        // is sent as Key_A. The text sent along keeps its case, without a Shift modifier.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, m_window, key, QString(character), Qt::NoModifier);
    }
    settle();
}

void TestWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
    settle();
}

void TestWindow::fill(const QString &path, const QString &text)
{
    tap(path);
    press(Qt::Key_A, Qt::ControlModifier);
    // A step of its own, so that filling in an empty text still clears the field.
    press(Qt::Key_Backspace);
    type(text);
}

void TestWindow::tapKeys(const QString &characters)
{
    for (const QChar character : characters)
        tap(QString("key") + character);
}

void TestWindow::enterNumber(const QString &path, const QString &number)
{
    tap(path);
    tap("keyclear");
    tapKeys(number);
}

void TestWindow::setDeviceKeyboardShown(bool shown)
{
    // After attach alone there is no own engine, so the window's engine is asked. It must be the
    // same one, since each engine has its own instance of the singleton.
    QQmlEngine *engine = m_engine ? m_engine.get() : qmlEngine(m_window);
    const int type = qmlTypeId("Orvo.Skin", 1, 0, "DeviceKeyboard");
    engine->singletonInstance<DeviceKeyboard *>(type)->setShown(shown);
}

QImage TestWindow::screenshot(const QString &name)
{
    settle();
    const QFileInfo file(QCoreApplication::applicationDirPath() + "/../screens/" + name + ".png");
    const QImage picture = m_window->grabWindow();
    // Saving does not create folders, so the path is made first.
    EXPECT_TRUE(QDir().mkpath(file.path()) && picture.save(file.filePath()));
    return picture;
}

QQuickItem *TestWindow::expect(const QString &path)
{
    QQuickItem *item = find(path);
    EXPECT_TRUE(item) << "The window does not show " << path.toStdString();
    return item;
}

QPoint TestWindow::reveal(QQuickItem &item)
{
    const QRectF whole({}, item.size());
    // Works outwards from the innermost scroller and maps the item anew each time, as the scroll
    // before has moved it.
    for (QQuickItem *scroller = scrollerOf(item); scroller; scroller = scrollerOf(*scroller)) {
        const QRectF seen = item.mapRectToItem(scroller, whole);
        const double below = std::max(seen.bottom() - scroller->height(), 0.0);
        // In a scroller 400 high, an item from 450 to 500 is 100 too low and scrolls by 100; one
        // from -30 to 20 scrolls by -30. One from 50 to 600 is too tall to fit, so the smaller
        // value, 50, brings its top to the edge.
        if (const double distance = std::min(seen.top(), below); distance != 0)
            scrollBy(*scroller, distance);
    }
    return item.mapToScene(whole.center()).toPoint();
}

void TestWindow::point(Phase phase, QPoint position)
{
    if (usesTouch) {
        // The sequence sends its event when it goes out of scope at the end of this block, hence
        // before the update request below.
        auto touch = QTest::touchEvent(m_window, touchScreen());
        if (phase == Phase::Press)
            touch.press(0, position);
        else if (phase == Phase::Move)
            touch.move(0, position);
        else
            touch.release(0, position);
    } else if (phase == Phase::Press) {
        QTest::mousePress(m_window, Qt::LeftButton, {}, position);
    } else if (phase == Phase::Move) {
        QTest::mouseMove(m_window, position);
    } else {
        // The pointer rests before it lets go, so that a drag flings nothing.
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, position, 200);
    }
    // Qt Quick holds a touch's moves back until the next frame.
    if (usesTouch) {
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_window, &update);
    }
}

} // namespace brellix::test
