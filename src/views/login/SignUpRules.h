#pragma once

#include <QString>

/// Each rule takes a trimmed text and gives the message against it, or "" when it passes.
namespace brellix::SignUpRules {

QString email(const QString &value);
QString password(const QString &value);
QString nickname(const QString &value);
QString company(const QString &value);

} // namespace brellix::SignUpRules
