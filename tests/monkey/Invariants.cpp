/*
 * Inspects a snapshot of the screen after any step of a random run and fails the test if something
 * shows without its cause. Items are matched with the state behind them: the keypad with the field
 * being edited, pop-ups with their owners, busy signs with the calls that still wait. The list of
 * waiting calls must therefore belong to the same moment as the scene.
 */
#include "monkey/Invariants.h"

#include "skin/Theme.h"
#include "voyage/DataUtils.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

void expectKeypadAtItsField(const Scene &scene)
{
    const MySoftNumberKeyboard &keypad = scene.app.keypadHost()->numberKeyboard();
    QList<const NumberInput *> edited;
    for (const QQuickItem *item : scene.items) {
        const auto *input = item->property("input").value<NumberInput *>();
        // Several items may share one input, so each is listed once; the comparison below expects
        // exactly one entry.
        if (input && input->isEditing() && !edited.contains(input))
            edited.append(input);
    }

    // A failure here leaves this function only, and the other checks still run. It also guards the
    // lookup of the keypad's height below.
    ASSERT_EQ(scene.find("numberKeyboard") != nullptr, keypad.isOpen());
    const double room = scene.app.window().height() - scene.find("mainGroup")->height();
    // The main group gives up exactly the height of the keypad: if 300 of 800 pixels go to the
    // keypad, the group has 500.
    EXPECT_EQ(room, keypad.isOpen() ? scene.find("numberKeyboard")->height() : 0);

    if (keypad.isOpen())
        EXPECT_TRUE(edited == QList<const NumberInput *>{keypad.currTarget()})
            << "The keypad is open, but no field on show is being edited with it.";
    else
        EXPECT_TRUE(edited.isEmpty()) << "A field is being edited without the keypad.";
}

void expectPopupsAtTheirOwners(const Scene &scene)
{
    for (const QQuickItem *drawn : scene.popups()) {
        const QObject &popup = *drawn->parent();
        // The property is the item that the pop-up belongs to in the scene, not its QObject
        // parent.
        const auto *owner = popup.property("parent").value<QQuickItem *>();
        const auto *callout = popup.property("callout").value<Callout *>();
        EXPECT_TRUE(owner && owner->isVisible()) << "A pop-up has outlasted its owner.";
        EXPECT_TRUE(!callout || callout->isOpen()) << "A closed callout is still drawn.";
    }
}

/// Until a silent sign-in has ended, neither the tab bar nor the login screen is open.
void expectAWayOn(const Scene &scene, const QList<ServiceCall> &waitingCalls)
{
    const bool offersLogin = scene.find("LoginView") || scene.find("SignUpView");
    const bool signsIn = std::ranges::count(waitingCalls, "mobileLogin", &ServiceCall::name);
    EXPECT_TRUE(offersLogin || signsIn || scene.find("topBar")->isEnabled())
        << "Neither the tab bar nor a sign-in leads away from this screen.";
}

} // namespace

void expectNothingStuck(const Scene &scene, const QList<ServiceCall> &waitingCalls)
{
    expectKeypadAtItsField(scene);
    expectPopupsAtTheirOwners(scene);
    expectAWayOn(scene, waitingCalls);
    const QQuickItem *focused = scene.app.window().activeFocusItem();
    // The message may use `focused` freely, as it is built only on failure, and the check cannot
    // fail on null.
    EXPECT_TRUE(!focused || focused->isVisible())
        << "The keys go to a hidden " << focused->metaObject()->className();

    const bool awaitsDistance =
        std::ranges::count(waitingCalls, "InParamATCalcDis4Mobile", &ServiceCall::name);
    EXPECT_TRUE(awaitsDistance || !DataUtils::getInstance().isCalculating())
        << "The calculation goes on without a request.";
    EXPECT_TRUE(!waitingCalls.isEmpty() || !scene.find("listBusy"))
        << "The history waits for a call that has ended.";
}

void expectReadableTexts(const Scene &scene)
{
    // The word boundaries let "Finance" pass although it contains "nan". A percent sign before a
    // digit is a placeholder that was never filled in.
    static const QRegularExpression nonsense(R"(\b(NaN|nan|Infinity|inf|undefined|null)\b|%\d)");
    for (const QQuickItem *item : scene.items) {
        const QString text = item->inherits("QQuickText") ? item->property("text").toString() : "";
        EXPECT_FALSE(text.contains(nonsense))
            << item->objectName().toStdString() << " reads " << text.toStdString();
    }
}

} // namespace brellix::test
