#pragma once

#include "Figures.h"

/// Each starts the real application afresh, on a screen of 480 x 800.
namespace brellix::bench {

void measureLaunch(Figures &figures);
/// The memory is that of this process, so nothing that takes much may come before.
void measureMap(Figures &figures);
void measureDistanceReply(Figures &figures);
void measurePortList(Figures &figures);
void measureSections(Figures &figures);
void measureHistory(Figures &figures);

} // namespace brellix::bench
