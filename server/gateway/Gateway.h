#pragma once

#include "amf/Messages.h"
#include "amf/RecordValue.h"
#include "gateway/Answer.h"

#include <functional>
#include <map>

namespace brellix::server {

/// Leads each remote call to its operation, with arguments of the right types. Once the operations
/// are added, any number of threads may call at once.
class Gateway
{
public:
    enum Parameter { Text, Number, Object };
    /// `address` is the caller's IP address as text, for operations that must tell callers apart.
    using Operation = std::function<Answer(const QVariantList &arguments, const QString &address)>;

    /// `service` is the destination; for the services of the destination "amfphp", the source.
    void add(const QString &service, const QString &name, QList<Parameter> parameters,
             Operation operation);

    /// Adds what "doBusiness" does with a request of this type.
    template <Record Request>
    void addBusiness(const QString &service,
                     std::function<Answer(const Request &, const QString &token)> operation)
    {
        add(service, businessName(amf::recordName<Request>()), {Object, Text},
            [operation](const QVariantList &arguments, const QString &) -> Answer {
                const auto request = amf::fromValue<Request>(arguments[0]);
                if (!request)
                    return Refusal{"A field of the request has the wrong type"};
                return operation(*request, arguments[1].toString());
            });
    }

    /// The body of the HTTP response to this body of a request from `address`. Nothing when that
    /// is not AMF, or carries more messages than a client needs to send at once: then no
    /// operation is called.
    std::optional<QByteArray> respond(QByteArrayView body, const QString &address) const;

private:
    struct Entry
    {
        QList<Parameter> parameters;
        Operation operation;
    };

    static QString businessName(const QString &recordName);
    static QString operationName(const amf::Request &request);
    Answer call(const amf::Request &request, const QString &address) const;

    std::map<std::pair<QString, QString>, Entry> m_operations;
};

} // namespace brellix::server
