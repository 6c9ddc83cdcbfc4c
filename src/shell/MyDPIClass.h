#pragma once

#include "platform/Device.h"

namespace brellix {

struct MyDPIClass
{
    /// 120, 160, 240, 320, 480 or 640. A wide screen takes a higher class than its density alone
    /// would, so that a tablet does not show a phone's layout in small.
    static int runtimeDPI(const Screen &screen);
};

} // namespace brellix
