#pragma once

#include "sqlite/Responder.h"

namespace brellix {

/// Finds the ports whose name, or second name in brackets, begins with what was typed, whatever
/// its case and with every character standing for itself. At most 20, in the order of their names.
void searchPorts(const QString &typed, Responder responder);

/// The statement, so that a test can see how the database answers it.
extern const char PORT_SEARCH[];

} // namespace brellix
