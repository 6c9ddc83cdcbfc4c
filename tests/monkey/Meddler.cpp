/*
 * Stands between the app and a scripted service and decides by dice what becomes of each answer.
 * The front server holds the app's calls; one is picked, sent on to the real service, and its
 * reply is passed back whole, spoilt, cut, refused or as a fault. The text returned names the call
 * and the deed, so a run can be followed.
 */
#include "monkey/Meddler.h"

#include "amf/RemotingSession.h"
#include "dto/business/FaultTexts.h"
#include "estimate/RouteLeg.h"
#include "monkey/Spoil.h"
#include "support/BlockingClient.h"

namespace brellix::test {
namespace {

enum class Mischief { None, WrongType, CutShort, HangUp, Status, Fault };

struct Choice
{
    int weight;
    Mischief mischief;
    const char *deed = "";
};

/// The deed of a fault is its text.
const QList<Choice> choices{
    {66, Mischief::None},
    {20, Mischief::WrongType, "reply"},
    {2, Mischief::CutShort, "cut short"},
    {1, Mischief::HangUp, "hung up"},
    {1, Mischief::Status, "status 503"},
    {2, Mischief::Fault, "<b>Out of order</b>"},
    {6, Mischief::Fault, FaultTexts::SESSION_TIMEOUT},
    {2, Mischief::Fault, FaultTexts::SIGNED_IN_ELSEWHERE},
};

} // namespace

Meddler::Meddler(Dice &dice, Ledger &ledger) : m_dice(dice), m_ledger(ledger)
{
    m_service.registerUser();
    m_service.putFile("alert-en_US.txt", "The canal is closed today.");
    const QString page = m_service.baseUrl() + "/pages/help.html";
    m_service.putFile("adverts.csv",
                      QString("id,locale,portID,picUrl,link\n1,,,%1,%1\n").arg(page).toUtf8());
}

QList<ServiceCall> Meddler::waitingCalls()
{
    m_front.forgetCalls();
    QList<ServiceCall> calls = m_front.calls();
    const QStringList pending = amf::RemotingSession::getInstance().pendingCalls();
    // A call the app no longer waits for is dropped, although the front still holds it.
    calls.removeIf([&](const ServiceCall &call) { return !pending.contains(call.responseId); });
    return calls;
}

QString Meddler::answerOne()
{
    const QList<ServiceCall> calls = waitingCalls();
    if (calls.isEmpty())
        return "no call waits";
    const ServiceCall call = m_dice.oneOf(calls);
    const amf::Reply reply = BlockingClient(m_service.baseUrl()).send(call);
    // The distances are noted from the untouched reply. Noted after the meddling, a spoilt number
    // would pass as a true one.
    noteDistances(call, reply);

    QString deed;
    m_front.answer(call, meddleWith(reply, deed));
    return QString("answer %1 %2").arg(call.name, deed).trimmed();
}

void Meddler::noteDistances(const ServiceCall &call, const amf::Reply &reply)
{
    const QStringList ports = call.field("PortStr").toString().split(',');
    const auto legs = readDistanceReply(amf::text(reply.result)).value_or(QList<RouteLeg>());
    // Leg i runs from port i to port i + 1, so three ports have two legs. A reply that cannot be
    // read as distances has none and adds nothing.
    for (qsizetype i = 0; i < legs.size(); ++i)
        m_ledger.note(ports.value(i), ports.value(i + 1), legs[i].distance);
}

Answer Meddler::meddleWith(const amf::Reply &reply, QString &deed)
{
    // The weights add up to 100 and so are percentages. A draw of 88 loses 66, 20 and 2, and the
    // remaining 0 picks the hang-up.
    const Choice choice = m_dice.weighted(choices);
    deed = choice.deed;
    const QByteArray bytes = amf::writeReplies({reply});
    switch (choice.mischief) {
    case Mischief::None:
        break;
    case Mischief::WrongType:
        return spoil(reply.result, m_dice, deed);
    case Mischief::CutShort:
        // The share is 0 to 99 percent, so at least one byte is missing: of 200 bytes, between 0
        // and 198 are sent.
        return HttpResponse{.body = bytes.left(bytes.size() * m_dice.below(100) / 100)};
    case Mischief::HangUp:
        return HangUp();
    case Mischief::Status:
        return HttpResponse{.status = 503};
    case Mischief::Fault:
        return Fault{QString(FaultTexts::EXCEPTION_PREFIX) + ' ' + deed};
    }
    return HttpResponse{.body = bytes};
}

} // namespace brellix::test
