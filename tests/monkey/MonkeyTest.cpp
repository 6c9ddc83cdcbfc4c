// A longer run, which must also reach every place:
//     MONKEY_SEED=7 MONKEY_STEPS=5000 build/sanitize/bin/monkey-tests

#include "monkey/Monkey.h"
#include "monkey/Invariants.h"

#include <fstream>

namespace brellix::test {
namespace {

constexpr int SHORT_RUN = 400;
// From this many steps on, a place that was never reached counts as a failure.
constexpr int LONG_RUN = 5000;
constexpr int STEPS_TOLD = 30;

/// The paths of the screens, sections, pop-ups and states that a long run must come by.
const QStringList places{
    "splashImg",     "introGroup",  "adGroup",        "slideMenu",      "LoginView",
    "SignUpView",    "SettingView", "SponserView",    "RecordView",     "historyRow",
    "loadBtn",       "myMap",       "resultGroup",    "routeBar",       "feedbackPanel",
    "mapsList",      "wholeList",   "portActionList", "routeStateList", "voyRotationList",
    "portSection",   "etdDate",     "cargoSection",   "bunkerSection",  "priceList",
    "reportSection", "savePanel",   "numberKeyboard", "msgTxt",         "alertSignUpBtn",
};

// A variable that is set but is not a number gives 0, not the fallback; with MONKEY_STEPS that
// means no step at all.
int setting(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

// Prints how many steps ended with each place on show, and fails for those at 0 only if all must
// be reached.
void report(const QMap<QString, int> &visits, bool mustReachAll)
{
    for (const QString &place : places) {
        std::cout << place.toStdString() << ':' << visits[place] << ' ';
        EXPECT_TRUE(visits[place] > 0 || !mustReachAll) << "Never reached " << place.toStdString();
    }
    std::cout << '\n';
}

TEST(Monkey, BreaksNothingWhileTheServiceMisbehaves)
{
    const int seed = setting("MONKEY_SEED", 1);
    const int stepCount = setting("MONKEY_STEPS", SHORT_RUN);
    // A crash leaves no time to tell what led to it, so each step is written down at once.
    const QString name = QString("monkey-%1").arg(seed);
    const std::string logPath =
        (QCoreApplication::applicationDirPath() + "/../" + name + ".log").toStdString();
    std::ofstream log(logPath);
    std::cout << "Seed " << seed << "; the steps go to " << logPath << std::endl;

    // The meddler and the monkey draw from the same dice and hold references to what is declared
    // above them, so this order also keeps those objects alive until both are gone.
    Dice dice(seed);
    Ledger ledger;
    Meddler meddler(dice, ledger);
    Monkey monkey(dice, meddler, ledger);
    QStringList steps;
    QMap<QString, int> visits;
    // Stops at the first failure, so the last step written is the one that brought it out.
    while (steps.size() < stepCount && !HasFailure()) {
        steps.append(QString("%1: %2").arg(steps.size() + 1).arg(monkey.step()));
        log << steps.last().toStdString() << std::endl;
        // The step is over, so this settles fully, and the checks below see a window at rest.
        monkey.settle();

        const QList<ServiceCall> waitingCalls = meddler.waitingCalls();
        // Built only after settling, since a scene does not outlast the next event.
        const Scene scene(monkey.app());
        expectNothingStuck(scene, waitingCalls);
        expectReadableTexts(scene);
        expectTrueDistances(scene, ledger);
        for (const QString &place : places)
            visits[place] += scene.find(place) != nullptr;
    }

    if (HasFailure()) {
        monkey.screenshot(name);
        // FAIL leaves the test, so no visits are reported. Of 100 steps it tells those from 71 on;
        // of 12 it tells all, as the start is held at 0.
        FAIL() << "Seed " << seed << " failed after these steps:\n"
               << steps.mid(std::max<qsizetype>(steps.size() - STEPS_TOLD, 0))
                      .join('\n')
                      .toStdString();
    }
    report(visits, stepCount >= LONG_RUN);
}

} // namespace
} // namespace brellix::test
