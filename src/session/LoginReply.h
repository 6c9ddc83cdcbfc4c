#pragma once

#include <QJsonObject>

#include <optional>

namespace brellix {

/// The answer of the two login operations. A text that cannot be read is an unsuccessful login
/// without a refusal.
struct LoginReply
{
    bool success = false;
    /// What GClient::initOperLoginData takes.
    QJsonObject data;
    /// Why the service refused.
    std::optional<QString> refusal;

    static LoginReply parse(const QString &json);
};

} // namespace brellix
