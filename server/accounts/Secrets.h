#pragma once

#include <QString>

#include <optional>

/// Passwords and tokens. Any thread may call these.
namespace brellix::server::Secrets {

/// What the application sends in place of the password when it registers.
QString digestOf(const QString &password);
/// An Argon2id hash with its own salt. Nothing when there is not the memory to make it.
std::optional<QString> hashOf(const QString &digest);
bool matches(const QString &digest, const QString &hash);

QString randomToken();

} // namespace brellix::server::Secrets
