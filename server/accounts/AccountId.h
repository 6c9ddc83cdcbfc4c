#pragma once

#include <QtGlobal>

namespace brellix::server {

/// What the application calls the operator id.
using AccountId = qint64;

/// The shared account that anybody may sign in to.
inline constexpr AccountId GUEST = 1;

} // namespace brellix::server
