/*
 * Turns the text of a login answer into a LoginReply, where missing or mistyped members become
 * false, an empty object or no refusal.
 */
#include "session/LoginReply.h"

#include <QJsonDocument>

namespace brellix {

LoginReply LoginReply::parse(const QString &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    LoginReply reply{.success = document["success"].toBool(), .data = document["data"].toObject()};
    if (const QJsonValue refusal = document["errors"]["msg"]; refusal.isString())
        reply.refusal = refusal.toString();
    return reply;
}

} // namespace brellix
