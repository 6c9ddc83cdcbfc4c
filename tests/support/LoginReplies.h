#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace brellix::test {

/// The answer to a successful login. `more` adds to the user data, or replaces some.
inline QVariant loginReply(const QString &userId, const QVariantMap &more = {})
{
    QVariantMap user{{"userid", userId},         {"operid", "id-" + userId}, {"uuid", "token"},
                     {"opername", "Annabel"},    {"checkflag", "1"},         {"disesti4mobile", 1},
                     {"currentversion", "1.0.0"}};
    user.insert(more);
    const QJsonObject data{{"msg", QString(QJsonDocument::fromVariant(user).toJson())}};
    return QString(QJsonDocument({{"success", true}, {"data", data}}).toJson());
}

inline QVariant loginRefusal(const QString &reason)
{
    const QJsonObject errors{{"msg", reason}};
    return QString(QJsonDocument({{"success", false}, {"errors", errors}}).toJson());
}

} // namespace brellix::test
