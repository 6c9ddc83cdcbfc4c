/*
 * Opens raw connections to a running service and checks when it keeps, cuts or refuses them: by
 * time, by address, by the bodies announced to it, and at a stop. Each test starts a service of
 * its own, with short limits where a cut is expected and limits of 600 seconds where a timeout
 * would spoil the result. Other loopback addresses stand for other clients. Between the steps,
 * isAnswered asks through an ordinary client whether the service still works for everyone else.
 */
#include "dto/business/AccountRecords.h"
#include "support/BlockingClient.h"
#include "support/RawConnection.h"
#include "support/RealService.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <csignal>
#include <deque>

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

namespace brellix::test {
namespace {

constexpr char OK[] = "HTTP/1.1 200 OK\r\n";

bool isAnswered(const RealService &service)
{
    return BlockingClient(service.baseUrl()).doBusiness(InParamOPUserEmailCheck()).result == 0;
}

/// Sends one more byte whenever the service has held the connection a while, until it closes it.
/// Gives the number of bytes that it took, or nothing when the service never closed it.
std::optional<size_t> bytesUntilCut(RawConnection &connection, const std::string &bytes)
{
    // The sender pauses only about 200 ms between bytes, so a limit of one second on silence would
    // not end this. Only a limit on the request as a whole does.
    for (size_t sent = 0; sent < bytes.size(); ++sent) {
        if (connection.closure(200ms))
            return sent;
        connection.send(bytes.substr(sent, 1));
    }
    return std::nullopt;
}

TEST(ConnectionsTest, ARequestThatTricklesInIsCutAtItsDeadline)
{
    RealService service({"--request-time", "1"});
    // No blank line ends these headers, so the request stays unfinished. Their 145 bytes would
    // take about 29 seconds at 200 ms each, far beyond the deadline of one second.
    const std::string headers =
        "POST /messagebroker/amf HTTP/1.1\r\nX-Padding: " + std::string(100, 'x');
    const std::string call =
        "POST /messagebroker/amf HTTP/1.1\r\nContent-Type: application/x-amf\r\n"
        "Content-Length: 100\r\n\r\n";
    RawConnection inHeaders(service.baseUrl());
    EXPECT_TRUE(bytesUntilCut(inHeaders, headers));

    RawConnection inBody(service.baseUrl());
    // The headers go out at once here, so that only the body is slow.
    inBody.send(call);
    EXPECT_TRUE(bytesUntilCut(inBody, std::string(100, '\0')));
    EXPECT_TRUE(isAnswered(service));
}

TEST(ConnectionsTest, AConnectionStaysOpenForItsNextRequestOnlyAWhile)
{
    RealService service({"--idle-time", "1"});
    RawConnection silent(service.baseUrl());
    RawConnection used(service.baseUrl());
    // The second round shows that an answer leaves the connection open.
    for (int call = 0; call < 2; ++call) {
        used.send(pingCall());
        EXPECT_THAT(used.response(10s), Optional(StartsWith(OK)));
    }
    // The empty text matters: the service closes without sending anything after the answers
    // already read, and sends the silent connection nothing at all.
    EXPECT_THAT(used.closure(10s), Optional(std::string()));
    EXPECT_THAT(silent.closure(10s), Optional(std::string()));

    RawConnection closing(service.baseUrl());
    closing.send(pingCall(false));
    EXPECT_THAT(closing.closure(10s), Optional(StartsWith(OK)));
}

TEST(ConnectionsTest, OneAddressHoldsNoMoreThanItsShareOfConnections)
{
    // The long idle time keeps the four held connections from expiring, which would free places by
    // itself.
    RealService service({"--connections-per-address", "4", "--idle-time", "600"});
    std::vector<RawConnection> held;
    for (int count = 0; count < 4; ++count)
        held.emplace_back(service.baseUrl(), "127.0.0.2");
    // The fifth connection is closed without an answer, while the four before it stay and a client
    // not bound to this address is served.
    RawConnection beyond(service.baseUrl(), "127.0.0.2");
    EXPECT_THAT(beyond.closure(10s), Optional(std::string()));
    EXPECT_TRUE(isAnswered(service));
    for (RawConnection &connection : held)
        EXPECT_TRUE(connection.isHeld());

    // Once one is closed, its place is free again; the service may not have noticed at once.
    held.pop_back();
    std::optional<std::string> answer;
    // An attempt that comes too early gives no answer and is dropped at the end of its round, so
    // it does not take up the freed place itself.
    for (int attempt = 0; attempt < 100 && !answer; ++attempt) {
        RawConnection next(service.baseUrl(), "127.0.0.2");
        next.send(pingCall());
        answer = next.response(10s);
    }
    EXPECT_THAT(answer, Optional(StartsWith(OK)));
}

TEST(ConnectionsTest, OthersAreAnsweredWhileManyConnectionsAreIdleOrSlow)
{
    RealService service({"--idle-time", "600", "--request-time", "600"});
    std::vector<RawConnection> slow;
    for (int number = 0; number < 128; ++number) {
        const std::string address = "127.0.1." + std::to_string(1 + number / 16);
        slow.emplace_back(service.baseUrl(), address.c_str());
        // Every second connection breaks off inside a header line, which leaves 64 silent and 64
        // with a request begun.
        if (number % 2 == 1)
            slow.back().send("POST /messagebroker/amf HTTP/1.1\r\nContent-Le");
    }
    for (int call = 0; call < 3; ++call)
        EXPECT_TRUE(isAnswered(service));
    for (const RawConnection &connection : slow)
        EXPECT_TRUE(connection.isHeld());
    // The stop must succeed with all 128 connections still open.
    EXPECT_TRUE(service.stop());
}

TEST(ConnectionsTest, LargeBodiesOnTheirWayShareABoundedBudget)
{
    RealService service;
    // The announced length is 16 MiB, but no body follows. What the service hands out here is the
    // permission to send one.
    const std::string largest = "POST /messagebroker/amf HTTP/1.1\r\nContent-Type: "
                                "application/x-amf\r\nContent-Length: 16777216\r\n"
                                "Expect: 100-continue\r\n\r\n";
    const std::string go = "HTTP/1.1 100 Continue\r\n\r\n";
    std::deque<RawConnection> waiting;
    // Each waits to be told to send its body.
    const auto announce = [&](int address) {
        waiting.emplace_back(service.baseUrl(), ("127.0.0." + std::to_string(address)).c_str());
        waiting.back().send(largest);
        return waiting.back().response(10s).value_or("");
    };
    for (int count = 0; count < 4; ++count)
        EXPECT_EQ(announce(2), go);
    // A fifth body from one address is refused although the whole budget is not used up, as the
    // next addresses show.
    EXPECT_THAT(announce(2), StartsWith("HTTP/1.1 503"));
    // Seven more addresses with four bodies each bring the total to 32, or 512 MiB. The next one
    // is refused even from an address that has none yet, while small calls still pass.
    for (int address = 3; address < 10; ++address) {
        for (int count = 0; count < 4; ++count)
            EXPECT_EQ(announce(address), go) << address;
    }
    EXPECT_THAT(announce(10), StartsWith("HTTP/1.1 503"));
    EXPECT_TRUE(isAnswered(service));

    // Dropping the oldest connection gives back one permission, which a client at the refused
    // address can then get.
    waiting.pop_front();
    std::string answer;
    for (int attempt = 0; attempt < 100 && answer != go; ++attempt) {
        RawConnection next(service.baseUrl(), "127.0.0.10");
        next.send(largest);
        answer = next.response(10s).value_or("");
    }
    EXPECT_EQ(answer, go);
}

TEST(ConnectionsTest, AStopClosesIdleConnectionsButAnswersTheRequestsThatHaveBegun)
{
    RealService service;
    RawConnection idle(service.baseUrl());
    RawConnection calling(service.baseUrl());
    // A connection that the service has not taken yet is refused at a stop.
    const std::string call = pingCall();
    calling.send(call);
    ASSERT_THAT(calling.response(10s), Optional(StartsWith(OK)));
    // The last ten bytes are held back, so the request has begun but cannot be answered before the
    // stop.
    calling.send(call.substr(0, call.size() - 10));
    // Bytes still on their way at the stop begin no request, and the service rightly closes.
    ASSERT_TRUE(waitUntil([&] { return calling.isDelivered(); }));

    kill(pid_t(service.processId()), SIGTERM);
    // The closing of the idle connection shows that the stop is under way before the rest of the
    // request is sent.
    EXPECT_THAT(idle.closure(10s), Optional(std::string()));
    calling.send(call.substr(call.size() - 10));
    EXPECT_TRUE(service.stop());
    EXPECT_THAT(calling.closure(10s), Optional(StartsWith(OK)));
}

} // namespace
} // namespace brellix::test
