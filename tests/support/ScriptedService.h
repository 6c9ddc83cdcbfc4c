#pragma once

#include "amf/Messages.h"
#include "amf/RecordValue.h"
#include "amf/RemoteResponder.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <variant>

namespace brellix::test {

/// A call as the service received it: `destination`, `source`, `operation`, `arguments` and these.
struct ServiceCall : amf::Request
{
    /// The name of the record of a business call, as "InParamATCalcDis4Mobile"; else the operation.
    QString name;
    QString path;
    /// The HTTP headers, by their names in lower case.
    QHash<QString, QString> headers;

    /// A member of the request record or parameter object.
    QVariant field(const QString &member) const { return amf::member(arguments.value(0), member); }
    /// The session token of a business call.
    QString token() const { return amf::text(arguments.value(1)); }

    template <Record T>
    T record() const
    {
        return amf::fromValue<T>(arguments.value(0)).value();
    }
};

struct HttpResponse
{
    int status = 200;
    QByteArray body;
    /// Whole lines, as "Set-Cookie: a=b".
    QByteArrayList headers;
};

/// Closes the connection without a word.
struct HangUp
{};

inline const Fault TIMED_OUT{"com.brellix.QuarnException : Session timeout"};

/// A result (QVariant() for none), a fault, or something that is no AMF reply.
using Answer = std::variant<QVariant, Fault, HttpResponse, HangUp>;

/// Stands in for the message broker and the advert gateway: real AMF over HTTP on loopback, served
/// by the test's own event loop. A call without a standing answer waits until the test answers it.
///
///     ScriptedService service;
///     TestPlatform platform{service.endpoint()};
///     service.on("InParamOPUserEmailCheck", 1);
///     ...
///     service.answer("mobileLogin", Fault{"Refused"});
///     EXPECT_EQ(service.lastCall("InParamOPUserEmailCheck").field("Email"), "a@b.cd");
///
/// Calls under way together get their standing answers in any order; where it matters, use
/// `answer`.
class ScriptedService
{
public:
    using Script = std::function<Answer(const ServiceCall &)>;

    ScriptedService();

    QString endpoint() const;

    /// Sets the standing answer to the calls of this name that arrive from now on.
    void on(const QString &name, const Answer &answer);
    void on(const QString &name, Script script);
    /// Withdraws the standing answer.
    void hold(const QString &name);

    /// Handles events until every call of the run has ended, its callback run, or waits here for
    /// the test's answer. Each of the functions below settles first.
    void settle();

    /// The calls of this name, or all calls, in the order in which they were made.
    QList<ServiceCall> calls(const QString &name = {});
    /// Fails the test when there is none.
    ServiceCall lastCall(const QString &name = {});
    /// The names of all calls, in order.
    QStringList callNames();
    /// Forgets the calls that have been answered, so that a test sees only those that follow.
    void forgetCalls();

    /// Answers the oldest waiting call of this name, and settles again. Fails the test when there
    /// is none.
    void answer(const QString &name, const Answer &answer);
    /// The same for one particular call.
    void answer(const ServiceCall &call, const Answer &answer);

private:
    struct Exchange
    {
        ServiceCall call;
        /// Null once the call has been answered or its client has left.
        QPointer<QTcpSocket> socket;
    };

    void accept(QTcpSocket *socket);
    void receive(const ServiceCall &call, QTcpSocket *socket);
    bool isWaiting(const QString &responseId) const;

    QHash<QString, Script> m_scripts;
    QList<Exchange> m_exchanges;
    QTcpServer m_server;
};

} // namespace brellix::test
