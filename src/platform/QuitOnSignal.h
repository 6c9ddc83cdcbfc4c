#pragma once

namespace brellix {

/// From now on SIGTERM and SIGINT end the event loop, so that the application ends in good order.
void quitOnSignal();

} // namespace brellix
