/*
 * Sends calls through the remoting client to a scripted service and records how each one ends. The
 * answers come from the service, either by a rule set beforehand or by hand once the call has
 * arrived, and time passes only when a test moves the platform's clock. Every outcome lands in one
 * of two lists, results or faults, in the order of arrival. The tests then check that a call ends
 * once at most, with the right text, and not at all when nobody is left to hear it.
 */
#include "amf/RemotingClient.h"

#include "amf/RemotingSession.h"
#include "platform/Texts.h"
#include "support/ScriptedService.h"
#include "support/TestPlatform.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace brellix::test {
namespace {

class Remoting : public testing::Test
{
protected:
    // The callbacks write into the fixture, but they are tied to `owner`: a test that destroys it
    // must hear no more of its calls.
    RemoteResponder responder()
    {
        return {.owner = owner.get(),
                .result = [this](const QVariant &result) { results.append(result); },
                .fault = [this](const Fault &fault) { faults.append(fault.text); }};
    }

    void call(const QString &endpoint, const QVariantList &arguments = {})
    {
        // The client is a temporary and is gone when this statement ends, so a call has to outlive
        // the client that made it.
        amf::RemotingClient({.endpoint = endpoint, .timeout = 20s})
            .call("work", arguments, responder());
    }

    ScriptedService service;
    // Declared after the service, whose endpoint it needs on construction.
    TestPlatform platform{service.endpoint()};
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QVariantList results;
    QStringList faults;
};

TEST_F(Remoting, CarriesALargeArgumentThereAndTheResultBack)
{
    // 15 bytes of UTF-8, 200,000 times, make an argument of 3 MB that also leaves the Latin
    // alphabet.
    const QString document = QString("好望角 Cape ").repeated(200'000);
    service.on("work", [](const ServiceCall &call) { return call.arguments.first(); });

    call(service.endpoint(), {document});

    EXPECT_EQ(service.lastCall().headers["content-type"], "application/x-amf");
    // Compared outside the macro, so that a failure does not print megabytes of text.
    EXPECT_TRUE(results == QVariantList{document});
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(Remoting, NoCallWaitsForAnother)
{
    for (int i = 0; i < 20; ++i)
        call(service.endpoint(), {i});

    // All twenty must have arrived before the first answer is given; a client that queued its
    // calls would fail here.
    const QList<ServiceCall> calls = service.calls();
    ASSERT_EQ(calls.size(), 20);
    // Answered out of order, so each reply must find its own call.
    for (const int i : {19, 0, 7})
        service.answer(calls[i], calls[i].arguments.first());

    EXPECT_THAT(results, ElementsAre(19, 0, 7));
}

TEST_F(Remoting, ClientsShareCookiesAndTheSessionIdOfEachGateway)
{
    call(service.endpoint());
    EXPECT_EQ(service.lastCall().sessionId, "");
    service.answer("work", HttpResponse{.body = amf::writeReplies({{.sessionId = "S-1"}}),
                                        .headers = {"Set-Cookie: route=7; Path=/"}});

    // This is a new client, so the session id and the cookie must be kept somewhere that both
    // clients reach.
    call(service.endpoint());
    EXPECT_EQ(service.lastCall().sessionId, "S-1");
    EXPECT_EQ(service.lastCall().headers["cookie"], "route=7");

    // The id belongs to the gateway that gave it, and another endpoint starts without one.
    call(platform.settings.AMFPHP_ENDPOINT);
    EXPECT_EQ(service.lastCall().sessionId, "");
}

TEST_F(Remoting, EveryFailureIsOneFaultAndTheCallIsNotSentAgain)
{
    const QString unreadable = Texts::get("errServiceReply");
    // A readable reply, used below to show that the status alone, or a single missing byte, makes
    // a fault of it.
    const QByteArray good = amf::writeReplies({{.result = 1}});
    // Longer than the limit by the size of the good reply.
    const QByteArray tooLarge = good + QByteArray(amf::HttpPost::MAX_REPLY_SIZE, 0);
    // The redirect leads back to the service, so a client that followed it would show up as a
    // second call.
    const QByteArray location = "Location: " + service.endpoint().toLatin1();
    // Each answer with the text the user gets. An empty fault text is replaced, so there is always
    // something to show.
    const std::pair<Answer, QString> cases[] = {
        {Fault{"Session timeout"}, "Session timeout"},
        {Fault{""}, unreadable},
        {HttpResponse{.body = "<html><body>Sign in to this network</body></html>"}, unreadable},
        {HttpResponse{.body = good.chopped(1)}, unreadable},
        {HttpResponse{}, unreadable},
        {HttpResponse{.body = tooLarge}, unreadable},
        {HttpResponse{.status = 503, .body = good}, "The server is not available (HTTP 503)."},
        {HttpResponse{.status = 307, .headers = {location}},
         "The server is not available (HTTP 307)."},
        {HangUp(), Texts::get("errServiceUnreachable")},
    };
    for (const auto &[answer, text] : cases) {
        service.forgetCalls();
        service.on("work", answer);

        call(service.endpoint());

        EXPECT_EQ(service.calls().size(), 1) << qPrintable(text);
        // Taking the list leaves it empty, so the next case again expects exactly one fault.
        EXPECT_THAT(std::exchange(faults, {}), ElementsAre(text));
    }
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(Remoting, AnEndpointThatCannotBeReachedFailsAfterTheCallHasReturned)
{
    // A closed port, an address without a host and no address at all. Even what could be refused
    // at once must be reported later, so that a caller never meets its fault handler while still
    // inside the call.
    for (const char *endpoint : {"http://127.0.0.1:1/amf", "nonsense", ""}) {
        call(endpoint);
        EXPECT_THAT(faults, IsEmpty());
        service.settle();
        EXPECT_THAT(std::exchange(faults, {}), ElementsAre(Texts::get("errServiceUnreachable")));
    }
}

TEST_F(Remoting, ACallEndsOnceEitherByItsAnswerOrByItsTimeOut)
{
    call(service.endpoint());
    call(service.endpoint());
    // One millisecond short of the 20 seconds, the first answer still counts. The next millisecond
    // ends the call that is left, and an answer after that adds nothing.
    platform.clock.advance(19'999ms);
    service.answer("work", 1);
    EXPECT_THAT(faults, IsEmpty());

    platform.clock.advance(1ms);
    service.answer(service.lastCall(), 2);

    EXPECT_THAT(results, ElementsAre(1));
    EXPECT_THAT(faults, ElementsAre(Texts::get("errServiceTimeout")));
}

TEST_F(Remoting, NothingIsCalledOnceTheOwnerOrTheRunIsGone)
{
    call(service.endpoint());
    // Destroys the old owner while its call is still waiting.
    owner = std::make_unique<QObject>();
    service.answer("work", 1);

    call(service.endpoint());
    const ServiceCall waiting = service.lastCall();
    call(service.endpoint());
    platform.restart();
    service.answer(waiting, 2);
    // Of the two calls made before the restart one is answered and the other passes its 20
    // seconds; neither may report.
    platform.clock.advance(1min);

    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(Remoting, TheResponderIsReleasedAsSoonAsItHasRun)
{
    const auto captured = std::make_shared<int>();
    amf::RemotingClient({.endpoint = service.endpoint(), .timeout = 20s})
        .call("work", {}, {.owner = owner.get(), .fault = [captured](const Fault &) {}});

    platform.clock.advance(20s);

    // One is the test's own pointer. A higher count would mean that the handler, and all it
    // captured, is still held after the time-out.
    EXPECT_EQ(captured.use_count(), 1);
}

/// A certificate that is right for 127.0.0.1 in all but its issuer.
QSslConfiguration selfSigned()
{
    // Needs the openssl program on the machine. It prints key and certificate to the same output,
    // and both are read from that text.
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                         "-keyout - -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    openssl.waitForFinished(-1);
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    return configuration;
}

TEST_F(Remoting, AnUntrustedCertificateIsAFault)
{
    QSslServer impostor;
    impostor.setSslConfiguration(selfSigned());
    // Without openssl the key would be null; the test stops here and does not go on to fail for
    // another reason.
    ASSERT_FALSE(impostor.sslConfiguration().privateKey().isNull());
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    call(QString("https://127.0.0.1:%1/amf").arg(impostor.serverPort()));
    service.settle();

    // The fault has a text of its own, apart from that of a service that cannot be reached.
    EXPECT_THAT(faults, ElementsAre(Texts::get("errServiceInsecure")));
}

} // namespace
} // namespace brellix::test
