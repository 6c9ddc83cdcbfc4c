#pragma once

#include <QVariant>

#include <variant>

namespace brellix::server {

/// Why an operation was not carried out. It reaches the client as a fault, and may reach its user.
struct Refusal
{
    QString text;
};

using Answer = std::variant<QVariant, Refusal>;

/// What stands before the name of a reply record in its class alias.
inline constexpr char ALIAS_PREFIX[] = "com.brellix.dto.business.";

} // namespace brellix::server
