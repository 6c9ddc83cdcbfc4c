/*
 * Chains a Journey's taps and waits into the steps towards an estimate.
 */
#include "support/VoyageSteps.h"

using namespace std::chrono_literals;

namespace brellix::test {

void pickPorts(Journey &user, const QStringList &names)
{
    for (const QString &name : names) {
        user.fill("portCbx", name);
        // Takes the first row, so the name must bring the wanted port to the top.
        user.tap("pickRow[0]");
    }
}

void pickVessel(Journey &user, const QString &name)
{
    user.tap("vslBtn");
    user.pick(name);
    user.advance(1000ms);
}

void calculate(Journey &user)
{
    user.tap("calcBtn");
    user.advance(300ms);
    user.advance(3000ms);
}

} // namespace brellix::test
