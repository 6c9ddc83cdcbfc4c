#pragma once

class QObject;

namespace brellix {

/// Describes the user and the device to the alert service and shows any text that comes back.
/// Nothing is sent before the first sign-in of the run.
void showUserAlert(QObject *owner);

} // namespace brellix
