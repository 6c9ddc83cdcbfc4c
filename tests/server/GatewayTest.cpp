/*
 * Sends the service well-formed, malformed, oversized and unfinished requests over HTTP, and
 * checks the status or fault that comes back. Two clients share one service: one makes AMF calls
 * and reads their replies, the other posts raw bytes and reads pages. After each test TearDown
 * makes one more call and stops the service, so a test that ends the service has to start it
 * again.
 */
#include "amf/Envelope.h"
#include "dto/business/AccountRecords.h"
#include "support/BlockingClient.h"
#include "support/RealService.h"

#include <QTcpSocket>
#include <QUrl>
#include <gmock/gmock.h>
#include <httplib.h>

using testing::HasSubstr;

namespace brellix::test {
namespace {

constexpr char BROKER[] = "/messagebroker/amf";
constexpr size_t MEGABYTE = 1024 * 1024;

struct GatewayTest : testing::Test
{
    // The client would otherwise die of writing to a connection that the service has closed.
    GatewayTest() { signal(SIGPIPE, SIG_IGN); }

    /// Whatever a test did to the service, it still answers and then ends in good order.
    void TearDown() override
    {
        EXPECT_EQ(client.doBusiness(InParamOPUserEmailCheck()).result, 0);
        EXPECT_TRUE(service.stop());
    }

    // A status of 0 stands for no HTTP answer at all, so a dropped connection cannot pass for a
    // refusal.
    static int statusOf(const httplib::Result &result) { return result ? result->status : 0; }

    int post(const std::string &body, const char *type = amf::CONTENT_TYPE)
    {
        return statusOf(http.Post(BROKER, body, type));
    }

    // The service comes first because both clients take their address from it.
    RealService service;
    BlockingClient client{service.baseUrl()};
    httplib::Client http{service.baseUrl().toStdString()};
    const std::string ping = amf::writeRequest({.responseId = "/1", .isPing = true}).toStdString();
};

TEST_F(GatewayTest, RefusesCallsThatItDoesNotKnowOrThatHaveWrongTypes)
{
    // The prefix of the class name is arbitrary. The record is still recognised by its last part,
    // for the cases below get as far as a complaint about its arguments or the type of its member.
    const auto check = [](const QVariant &email) -> QVariant {
        return amf::TypedObject{"any.prefix.InParamOPUserEmailCheck", {{"Email", email}}};
    };
    const struct
    {
        const char *destination;
        const char *operation;
        QVariantList arguments;
        const char *fault;
    } cases[] = {
        {"globalservice", "deleteAll", {}, "Unknown operation deleteAll"},
        {"nowhere", "mobileDemoLogin", {"os"}, "Unknown operation"},
        {"pelux-atservice", "doBusiness", {check("a"), ""}, "Unknown operation"},
        {"pelux-opservice", "doBusiness", {}, "Unknown operation"},
        {"pelux-opservice", "doBusiness", {check("a")}, "Wrong arguments"},
        {"pelux-opservice", "doBusiness", {check("a"), 7}, "Wrong arguments"},
        {"pelux-opservice", "doBusiness", {check(true), ""}, "wrong type"},
        {"globalservice", "mobileLogin", {"a", QVariantMap(), "os"}, "Wrong arguments"},
        {"globalservice", "qryBunkerPrice", {"soon"}, "Wrong arguments"},
    };
    for (const auto &[destination, operation, arguments, fault] : cases) {
        const amf::Reply reply = client.call(destination, operation, arguments);
        // An accepted call has no fault text, so it becomes an empty text and fails here.
        EXPECT_THAT(reply.faultText.value_or("").toStdString(), HasSubstr(fault)) << operation;
    }
}

TEST_F(GatewayTest, RefusesBodiesThatAreNotAmf)
{
    EXPECT_EQ(post(ping), 200);
    // The body is a valid ping, so the refusal is for the content type alone.
    EXPECT_EQ(post(ping, "multipart/form-data; boundary=x"), 415);
    EXPECT_EQ(post("{\"json\": true}"), 400);
    // The ping is cut off after 0, 7, 14 and so on bytes, always short of its end. Each piece must
    // be refused, including the empty one.
    for (size_t size = 0; size < ping.size(); size += 7)
        EXPECT_EQ(post(ping.substr(0, size)), 400) << size;
}

TEST_F(GatewayTest, RefusesABodyOverSixteenMegabytesHoweverItComes)
{
    // A large body below the limit is still taken, so the refusals that follow are due to size.
    EXPECT_EQ(client.doBusiness(InParamOPUserEmailCheck{QString(15 * MEGABYTE, 'a')}).result, 0);

    // The body exceeds the limit only by the length of the ping at its start.
    const std::string huge = ping + std::string(16 * MEGABYTE, 0);
    EXPECT_EQ(post(huge), 413);
    // Without a length the client sends the body in chunks, so the service has no announced size
    // to go by and must count what arrives.
    const auto inChunks = http.Post(
        BROKER,
        [&](size_t offset, httplib::DataSink &sink) {
            // Sixteen pieces are full and the last is as long as the ping. The client goes on
            // asking for more until done is called.
            const size_t size = std::min(MEGABYTE, huge.size() - offset);
            sink.write(huge.data() + offset, size);
            if (offset + size == huge.size())
                sink.done();
            return true;
        },
        amf::CONTENT_TYPE);
    EXPECT_EQ(statusOf(inChunks), 413);
    // Nothing can hide its true size in a compressed body, for none is taken.
    http.set_compress(true);
    EXPECT_EQ(post(huge), 415);
}

TEST_F(GatewayTest, RefusesHeadersOverSixteenKilobytes)
{
    const auto withPadding = [&](size_t size) {
        return statusOf(
            http.Post(BROKER, {{"X-Padding", std::string(size, 'x')}}, ping, amf::CONTENT_TYPE));
    };
    EXPECT_EQ(withPadding(15 * 1024), 200);
    // The padding alone reaches 16 KB here, and the header's name and the other headers take it
    // over.
    EXPECT_EQ(withPadding(16 * 1024), 431);
    EXPECT_EQ(withPadding(MEGABYTE), 431);
}

TEST_F(GatewayTest, AnswersAFewMessagesAtOnceButCallsNoneOfMore)
{
    // One envelope around the messages of these requests.
    const auto batchOf = [](const auto &records) {
        // The number of messages follows as two bytes, the high one first: 9 messages give 0 and
        // 9.
        QByteArray batch = QByteArray::fromHex("00030000") + char(records.size() >> 8)
                           + char(records.size() & 0xff);
        for (int i = 0; i < records.size(); ++i) {
            const amf::Request request{
                .responseId = QString("/%1").arg(i + 1),
                .destination = "pelux-opservice",
                .operation = "doBusiness",
                .arguments = {amf::toValue(records[i], Settings().ALIAS_PREFIX), ""}};
            // Each written request begins with six bytes of its own, four and the two of the
            // count. The batch already has them, so they are cut off.
            batch += amf::writeRequest(request).sliced(6);
        }
        return batch.toStdString();
    };

    // Eight messages are the most that are answered together, each with a reply of its own.
    const QList<InParamOPUserEmailCheck> checks(8, {"ann@example.com"});
    const auto answered = http.Post(BROKER, batchOf(checks), amf::CONTENT_TYPE);
    ASSERT_EQ(statusOf(answered), 200);
    EXPECT_EQ(amf::Envelope::read(answered->body).value_or(QList<amf::Envelope::Message>()).size(),
              8);

    QList<InParamOPUserRegister> registrations;
    for (int i = 0; i < 9; ++i)
        registrations.append({QString("user%1@example.com").arg(i), QString("User %1").arg(i),
                              QString(32, 'a'), ""});
    EXPECT_EQ(post(batchOf(registrations)), 400);
    // The whole batch was refused before its first message was carried out, or else user0 would be
    // registered by now.
    EXPECT_EQ(client.doBusiness(InParamOPUserEmailCheck{"user0@example.com"}).result, 0);
}

TEST_F(GatewayTest, ServesTheFourPagesAndNothingElse)
{
    for (const char *path : {"/pages/help.html", "/pages/forgot_passwd.jsp", "/TermsOfServices.htm",
                             "/pages/download_quobel_distance.html"}) {
        const auto page = http.Get(path);
        // The page is read below, so the test has to end here when there is none.
        ASSERT_EQ(statusOf(page), 200) << path;
        EXPECT_THAT(page->body, HasSubstr("<html lang=\"en\">"));
        EXPECT_THAT(page->body, HasSubstr("<section lang=\"zh-CN\">"));
    }
    // The locale changes the language of the page as a whole.
    EXPECT_THAT(http.Get("/pages/help.html?locale=zh_CN")->body,
                HasSubstr("<html lang=\"zh-CN\">"));

    // Apart from the root and an unlisted page, these paths try to reach files outside the pages,
    // with plain and with encoded dots. The broker's own path is not served to a GET either.
    for (const char *path : {"/", "/service.db", "/pages/frame.html", "/pages/../../etc/passwd",
                             "/pages/%2e%2e/service.db", BROKER})
        EXPECT_EQ(statusOf(http.Get(path)), 404) << path;
}

TEST_F(GatewayTest, AStalledClientHoldsUpNeitherOthersNorAStop)
{
    QTcpSocket stalled;
    stalled.connectToHost("127.0.0.1", quint16(QUrl(service.baseUrl()).port()));
    stalled.write("POST /messagebroker/amf HTTP/1.1\r\nContent-Le");
    // The socket only buffers what is written, so this wait makes sure that the unfinished request
    // has left.
    ASSERT_TRUE(stalled.waitForBytesWritten());
    EXPECT_EQ(post(ping), 200);
    EXPECT_TRUE(service.stop());
    // TearDown still calls the service through the client made at the start.
    service.restart();
}

TEST_F(GatewayTest, ASecondServiceCannotTakeThePort)
{
    const QStringList samePort{"--port", QString::number(QUrl(service.baseUrl()).port())};
    // The constructor throws when the service that it starts does not come up.
    EXPECT_ANY_THROW(RealService{samePort});
}

} // namespace
} // namespace brellix::test
