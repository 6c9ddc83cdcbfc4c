/*
 * Turns the body of one HTTP request into calls, and their outcomes into one reply body. Each
 * message is looked up by service and operation name in the table that add() fills, and its
 * arguments are checked against the declared types before the operation runs. Messages are handled
 * in order, and a refused one becomes a fault in its own reply without stopping the rest. The
 * table is read without a lock, so add() must not run alongside respond().
 */
#include "gateway/Gateway.h"

#include "dto/business/FaultTexts.h"

#include <algorithm>

namespace brellix::server {
namespace {

/// The application sends one message at a time; a few more leave room for other clients.
constexpr qsizetype MAX_MESSAGES = 8;

bool fits(const QVariant &argument, Gateway::Parameter parameter)
{
    switch (parameter) {
    case Gateway::Text:
        // An invalid QVariant passes too; addBusiness() turns such a token into an empty string.
        return argument.typeId() == QMetaType::QString || !argument.isValid();
    case Gateway::Number:
        return amf::number(argument).has_value();
    case Gateway::Object:
        return amf::isObject(argument);
    }
    return false;
}

amf::Reply toReply(const amf::Request &request, const Answer &answer)
{
    if (const auto *refusal = std::get_if<Refusal>(&answer))
        return amf::faultFor(request, QString(FaultTexts::EXCEPTION_PREFIX) + ' ' + refusal->text);
    return amf::resultFor(request, std::get<QVariant>(answer));
}

} // namespace

void Gateway::add(const QString &service, const QString &name, QList<Parameter> parameters,
                  Operation operation)
{
    m_operations[{service, name}] = {std::move(parameters), std::move(operation)};
}

std::optional<QByteArray> Gateway::respond(QByteArrayView body, const QString &address) const
{
    const auto requests = amf::readRequests(body);
    if (!requests || requests->size() > MAX_MESSAGES)
        return std::nullopt;
    QList<amf::Reply> replies;
    for (const amf::Request &request : *requests)
        replies.append(toReply(request, call(request, address)));
    return amf::writeReplies(replies);
}

QString Gateway::businessName(const QString &recordName)
{
    return "doBusiness(" + recordName + ')';
}

QString Gateway::operationName(const amf::Request &request)
{
    if (request.operation != "doBusiness")
        return request.operation;
    // What stands before the record's name in its alias is the client's own setting.
    const QString alias = request.arguments.value(0).value<amf::TypedObject>().alias;
    // Keeps what follows the last dot: "a.b.Query" gives "doBusiness(Query)", the form of name
    // that addBusiness() registers.
    return businessName(alias.section('.', -1));
}

Answer Gateway::call(const amf::Request &request, const QString &address) const
{
    if (request.isPing)
        return QVariant();

    const QString &service = request.destination == "amfphp" ? request.source : request.destination;
    const QString name = operationName(request);
    const auto found = m_operations.find({service, name});
    if (found == m_operations.end())
        return Refusal{QString("Unknown operation %1 of %2").arg(name.left(80), service.left(80))};

    const auto &[parameters, operation] = found->second;
    // Ranges of different lengths are never equal, so an operation may index its arguments up to
    // the declared count.
    if (!std::ranges::equal(request.arguments, parameters, fits))
        return Refusal{"Wrong arguments for " + name};
    return operation(request.arguments, address);
}

} // namespace brellix::server
