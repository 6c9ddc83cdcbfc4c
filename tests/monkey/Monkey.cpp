/*
 * Drives the application as a random user. Each step() draws one or more gestures by weight, and
 * gestures() weighs them afresh from the current window, so every draw fits what the last one left
 * behind. Gestures that aim at something ask chooseTarget(), which prefers what lies in front.
 * Within a step, settle() only notes a typed distance; the gestures that need the window at rest
 * call Journey::settle() themselves. Every choice comes from the shared dice, which the meddler
 * uses too, so the number and order of draws decide how a run unfolds.
 */
#include "monkey/Monkey.h"

#include "amf/RemotingSession.h"
#include "monkey/Invariants.h"

#include <QTest>

using namespace std::chrono_literals;

namespace brellix::test {
namespace {

const QList<Phone> phones{{Texts::ENGLISH, "480x800@240"}, {Texts::CHINESE, "480x800@240"}};

/// Longer than a tap on the calculate button takes to bring the advert and see it off.
constexpr auto OVERLAY_TIME = 4s;

/// How much likelier than others these are tapped: the way to an estimate is long, and one tap can
/// undo it.
const QHash<QString, int> appeal{
    {"actionCallout", 30}, {"bugBtn", 4},      {"calcBtn", 30},     {"cancelBtn", 60},
    {"clearBtn", 3},       {"detailBtn", 30},  {"etdBtn", 60},      {"historyRow", 80},
    {"loadBtn", 80},       {"loginBtn", 8},    {"menuHistory", 40}, {"nextBtn", 25},
    {"pickRow", 40},       {"portsLayer", 20}, {"RouteBtn", 20},    {"routeLayer", 40},
    {"saveBtn", 40},       {"tab0", 10},       {"tab1", 15},        {"tab2", 20},
    {"tab5", 20},
};
constexpr int USUAL_APPEAL = 10;

// Gives, for instance, "tap calcBtn at 120,300", the form in which most gestures appear in the
// log.
QString describe(const QString &deed, const Scene::Target &target)
{
    const auto &[name, position] = target;
    return QString("%1 %2 at %3,%4").arg(deed, name).arg(position.x()).arg(position.y());
}

} // namespace

// The base is built before m_dice is bound, so the phone must be drawn from the parameter.
// launch() comes last, when the clock is set and the members that settle() uses are bound.
Monkey::Monkey(Dice &dice, Meddler &meddler, Ledger &ledger)
    : Journey(meddler.front(), dice.oneOf(phones)),
      m_dice(dice),
      m_meddler(meddler),
      m_ledger(ledger)
{
    // The service stamps an estimate with the real time, and the history lists all since last
    // month.
    platform().clock.setNow({{2020, 1, 1}, {8, 0}});
    launch();
}

QString Monkey::step()
{
    // While this is set, settle() leaves the window unsettled, so the gestures joined by "and at
    // once" follow each other without a rest.
    m_isInStep = true;
    // The pace of the service is drawn anew in about 3 of 100 steps and holds in between, so slow
    // and quick spells last for many steps.
    if (m_dice.chance(3))
        m_isServiceSlow = m_dice.chance(35);
    usesTouch = m_dice.chance(30);
    QString deeds = (usesTouch ? "with a finger, " : "") + makeGesture();
    // 85 of 100 steps make one gesture; about 2 of 100 make three or more (0.15 x 0.15).
    while (m_dice.chance(15))
        deeds += " and at once " + makeGesture();
    m_isInStep = false;
    return deeds;
}

void Monkey::settle()
{
    // This comes before the check, so that a distance being typed reaches the ledger even in the
    // middle of a step.
    noteTypedDistance(app(), m_ledger);
    if (!m_isInStep)
        Journey::settle();
}

QString Monkey::makeGesture()
{
    return (this->*m_dice.weighted(gestures()).make)();
}

// A gesture of weight 0 is out of the question at the moment; the others compete in proportion to
// their weights.
QList<Monkey::Gesture> Monkey::gestures()
{
    const Scene scene(app());
    const bool isCovered = scene.find("adGroup") || scene.find("splashImg");
    const bool isAside = scene.find("slideMenu");
    const bool hasPortBox = !isAside && (scene.find("portCbx") || scene.find("portBox"));
    // The layer is looked up only when a port box is shown. With two markers typing a port name
    // weighs 400, from three on it weighs 30.
    const bool lacksPorts = hasPortBox && scene.layer("portsLayer").markers().size() < 3;
    const int waiting = int(amf::RemotingSession::getInstance().pendingCalls().size());
    return {
        {500, &Monkey::tapTarget},
        {25, &Monkey::tapAnywhere},
        {25, &Monkey::tapTwice},
        {20, &Monkey::holdWhileTimePasses},
        {scene.find("introGroup") ? 1500 : 60, &Monkey::dragAcross},
        {25, &Monkey::turnWheel},
        {50, &Monkey::pressKey},
        {scene.find("numberKeyboard") ? 200 : 25, &Monkey::typeText},
        {lacksPorts   ? 400
         : hasPortBox ? 30
                      : 0,
         &Monkey::typePortName},
        {!isAside && scene.find("btnSign") && waiting == 0 ? 700 : 0, &Monkey::enterLogin},
        {isCovered ? 2000 : 90, &Monkey::moveClock},
        {(m_isServiceSlow ? 10 : 150) * waiting, &Monkey::takeReply},
        {4, &Monkey::comeBack},
        {1, &Monkey::relaunch},
    };
}

// Picks a kind of target by its appeal first and then one target of that kind, so a long list does
// not crowd out a single button.
Scene::Target Monkey::chooseTarget()
{
    const Scene scene(app());
    // Ordered from back to front, as last() below is taken for the frontmost.
    QList<const QQuickItem *> inFront{scene.find("slideMenu"), scene.find("introGroup")};
    std::ranges::copy(scene.popups(), std::back_inserter(inFront));
    inFront += {scene.find("chrome")};
    // find() gives null for what is not shown, and last() is dereferenced, so the nulls must go
    // first.
    inFront.removeAll(nullptr);
    // The other 15 in 100 choose from the whole window, covered controls included.
    const QList<Scene::Target> targets = !inFront.isEmpty() && m_dice.chance(85)
                                             ? scene.controlsIn(*inFront.last())
                                             : scene.targets();
    if (targets.isEmpty())
        return {"nothing", anywhere()};

    // The rows of a list, or the keys of the keypad, share one chance between them.
    struct Kind
    {
        int weight = 0;
        QList<Scene::Target> targets;
    };
    // A sorted map, because the order of a QHash may differ from run to run and the same seed
    // would then choose other targets.
    QMap<QString, Kind> kinds;
    for (const Scene::Target &target : targets) {
        const bool isKey = target.name.startsWith("key");
        Kind &kind = kinds[isKey ? "key" : target.name];
        // Three history rows share the 80 of their name, while all the keys of the keypad together
        // weigh 50.
        kind.weight = isKey ? 5 * USUAL_APPEAL : appeal.value(target.name, USUAL_APPEAL);
        kind.targets.append(target);
    }
    return m_dice.oneOf(m_dice.weighted(kinds.values()).targets);
}

QPoint Monkey::anywhere()
{
    // The braces fix the order of the two draws, x before y; as arguments in parentheses they
    // could be drawn either way round.
    return QPoint{m_dice.below(window().width()), m_dice.below(window().height())};
}

QString Monkey::tapTarget()
{
    const Scene::Target target = chooseTarget();
    tapAt(target.position);
    return describe("tap", target);
}

QString Monkey::tapAnywhere()
{
    const QPoint position = anywhere();
    tapAt(position);
    return describe("tap", {"anything", position});
}

QString Monkey::tapTwice()
{
    const Scene::Target target = chooseTarget();
    QTest::mouseDClick(&window(), Qt::LeftButton, {}, target.position);
    return describe("double-click", target);
}

// Presses, lets a reply or some time come in between, and releases at the same point, whatever is
// there by then.
QString Monkey::holdWhileTimePasses()
{
    const Scene::Target target = chooseTarget();
    QTest::mousePress(&window(), Qt::LeftButton, {}, target.position);
    const QString meanwhile = m_dice.chance(50) ? takeReply() : moveClock();
    // The override would do no settling here, since a step is under way.
    Journey::settle();
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, target.position);
    return describe("hold", target) + " during: " + meanwhile;
}

QString Monkey::dragAcross()
{
    const QPoint from = anywhere();
    // The directions listed twice are twice as likely. The last entry leads to a random point of
    // the window.
    const QPoint way = m_dice.oneOf<QPoint>(
        {{-200, 0}, {-200, 0}, {200, 0}, {0, -300}, {0, -300}, {0, 300}, anywhere() - from});
    const QPoint to = from + way;
    // Keeps the end inside the window: from x = 100, a way of -200 ends at 1 instead of -100. The
    // description still tells the full way.
    drag(from, {std::clamp(to.x(), 1, window().width() - 1),
                std::clamp(to.y(), 1, window().height() - 1)});
    return describe("drag", {QString("by %1,%2").arg(way.x()).arg(way.y()), from});
}

QString Monkey::turnWheel()
{
    const QPoint position = anywhere();
    const int notches = m_dice.oneOf<int>({-5, -1, 1, 5});
    // Qt counts 120 units to a notch of the wheel, so 5 notches make 600.
    QWheelEvent wheel(position, window().mapToGlobal(position), {}, {0, 120 * notches}, {}, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window(), &wheel);
    return describe("wheel", {QString::number(notches), position});
}

QString Monkey::pressKey()
{
    const Qt::Key key = m_dice.oneOf<Qt::Key>(
        {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space,
         Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Down});
    press(key);
    return "press " + QKeySequence(key).toString();
}

QString Monkey::typeText()
{
    // Goes to whatever has the focus. Among plain numbers are a negative one, a lone point, one of
    // fourteen digits, wildcards with a quote, and markup with a Chinese character.
    const QString text = m_dice.oneOf<QString>({"0", "7", "12.5", "55000", "-3", ".", "0.001",
                                                "99999999999999", "sa", "%_'", "<b>煤", "bo@b.cd"});
    type(text);
    return "type " + text;
}

QString Monkey::typePortName()
{
    const QString name = m_dice.oneOf<QString>(
        {"Rotterdam", "Singapore", "Santos", "Qingdao", "Van", "Ham", "New", "P", "Zz"});
    const QString box = shows("portCbx") ? "portCbx" : "portBox";
    // At least one box must be there to draw from; gestures() sees to it by giving this gesture no
    // weight otherwise. The path reads like "portBox[1]".
    const QString path = QString("%1[%2]").arg(box).arg(m_dice.below(findAll(box).size()));
    fill(path, name);
    // Lets the suggestions appear before pickRow is looked for, which the override would not do
    // within a step.
    Journey::settle();
    const bool picks = m_dice.chance(80) && shows("pickRow");
    if (picks)
        tap("pickRow[0]");
    return QString("type %1 into %2%3").arg(name, path, picks ? " and pick" : "");
}

QString Monkey::enterLogin()
{
    if (m_dice.chance(25)) {
        tap("btnGuestSign");
        return "enter as the guest";
    }
    signIn({});
    return "sign in";
}

QString Monkey::moveClock()
{
    const auto span =
        m_dice.oneOf<std::chrono::milliseconds>({100ms, 300ms, 1s, 4s, 4s, 10s, 3min});
    platform().clock.advance(span);
    // Four of the seven entries are long enough for this check. Shorter waits may rightly end with
    // an overlay still on show.
    if (span >= OVERLAY_TIME) {
        EXPECT_FALSE(app().adverts()->property("shown").toBool()) << "The advert stays.";
        EXPECT_FALSE(app().startup()->isSplashShown()) << "The splash stays.";
    }
    return QString("wait %1 ms").arg(span.count());
}

QString Monkey::comeBack()
{
    reactivate();
    return "leave and come back";
}

QString Monkey::relaunch()
{
    launch();
    return "relaunch";
}

} // namespace brellix::test
