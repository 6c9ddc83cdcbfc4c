#pragma once

#include "support/Journey.h"

/// What a user does on the map on the way to an estimate.
namespace brellix::test {

/// Types the name of each port into the search box and picks it: {"Rotterdam", "Singapore"}.
void pickPorts(Journey &user, const QStringList &names);
/// Picks the vessel and waits for its particulars.
void pickVessel(Journey &user, const QString &name);
/// Taps the calculate button and waits out the advert.
void calculate(Journey &user);

} // namespace brellix::test
