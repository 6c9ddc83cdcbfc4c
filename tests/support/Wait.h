#pragma once

#include <functional>

namespace brellix::test {

/// Handles events until the condition holds. False when it still does not after a long time.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition);

/// Handles the events that are waiting, deferred deletions included.
void handleEvents();

} // namespace brellix::test
