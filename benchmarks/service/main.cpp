/*
 * Starts the real service as a process of its own and checks its start, its memory, its behaviour
 * under load and its patience with idle or slow connections. putUnderLoad gives each Charterer a
 * thread and joins their tallies into one, while Trickle works in the background as long as it
 * lives. run() takes the figures in a fixed order against the same service, so what one step
 * leaves behind is there for the next.
 */
#include "Figures.h"
#include "dto/business/AccountRecords.h"
#include "dto/business/EstimateRecords.h"
#include "dto/business/RouteRecords.h"
#include "support/BlockingClient.h"
#include "support/RawConnection.h"
#include "support/RealService.h"
#include "tables/PortTable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <condition_variable>
#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace brellix::bench {
namespace {

// The names of the figures in run() repeat 32 clients and 20 s as text, so change them together
// with these.
constexpr int CLIENT_COUNT = 32;
constexpr auto DURATION = 20s;
constexpr int STARTS = 5;

// The calls of one client. Each thread fills a Tally of its own, so none needs a lock.
struct Tally
{
    int errors = 0;
    std::vector<double> milliseconds;

    void count(const std::function<bool()> &call)
    {
        milliseconds.push_back(millisecondsOf([&] { errors += !call(); }));
    }
};

/// One user, who keeps calculating a voyage and saving it over the last.
class Charterer
{
public:
    // Registers and signs in here, before the load begins, so neither is in the samples. The
    // number as seed gives each user a different but repeatable run of ports. The list of ports is
    // kept by reference and must outlive the object.
    Charterer(const test::RealService &service, const QList<server::Port> &ports, int number)
        : m_client(service.baseUrl()), m_ports(ports), m_random(quint32(number))
    {
        const QString name = QString("user%1").arg(number);
        const auto user = service.registerUser({.email = name + "@example.com", .nickname = name});
        m_client.signIn(user.email, user.password);
    }

    Tally work()
    {
        const QDeadlineTimer deadline(DURATION);
        Tally tally;
        // Looked at once per pair of calls, so a pair begun in time is finished. The calculation
        // goes first because save() sends the voyage it leaves in m_voyage.
        while (!deadline.hasExpired()) {
            tally.count([this] { return calculate(); });
            tally.count([this] { return save(); });
        }
        tally.count([this] { return findsLastSave(); });
        return tally;
    }

private:
    // Only logs a fault; whether the call failed is judged by the callers from the result.
    QVariant ask(const auto &request) const
    {
        const amf::Reply reply = m_client.doBusiness(request);
        if (reply.faultText)
            qWarning("%s", qUtf8Printable(*reply.faultText));
        return reply.result;
    }

    QString anyPort() { return QString::number(m_ports[m_random.bounded(m_ports.size())].id); }

    bool calculate()
    {
        const InParamATCalcDis4Mobile request{.PortStr = anyPort() + ',' + anyPort(),
                                              .ExcRoutePoint =
                                                  "-2,19665,53829,13567,25091,22445,61705"};
        m_voyage = ask(request).toString();
        const bool isRouted = QJsonDocument::fromJson(m_voyage.toUtf8())["success"].toBool();
        if (!isRouted)
            qWarning("No route for the ports %s", qPrintable(*request.PortStr));
        return isRouted;
    }

    bool save()
    {
        const InParamATEstiMod4Mobile request{.EstiID = m_estimateID, .EstiContent = m_voyage};
        // Starts as 0 and then carries the number the service gave, so that later saves go to the
        // same estimate. An answer that is no number becomes 0 and counts as an error.
        m_estimateID = ask(request).toDouble();
        return m_estimateID > 0;
    }

    bool findsLastSave() const
    {
        const auto rows = amf::items(ask(InParamATVoyageEstiQry()));
        // A single row shows that the saves replaced one another, and its content must equal the
        // last one sent.
        return rows && rows->size() == 1 && amf::member(rows->first(), "estiContent") == m_voyage;
    }

    test::BlockingClient m_client;
    const QList<server::Port> &m_ports;
    QRandomGenerator m_random;
    QString m_voyage;
    double m_estimateID = 0;
};

Tally putUnderLoad(const test::RealService &service)
{
    const auto ports =
        server::readPortTable(QCoreApplication::applicationDirPath() + "/service-data/ports.csv");
    std::vector<Charterer> charterers;
    // All are in place before a thread starts: growing the vector could move them while the
    // threads hold their addresses.
    for (int number = 0; number < CLIENT_COUNT; ++number)
        charterers.emplace_back(service, ports.rows, number);

    std::vector<std::future<Tally>> clients;
    // The async policy gives each client a thread; by default they could be put off until get()
    // and run one by one.
    for (Charterer &charterer : charterers)
        clients.push_back(std::async(std::launch::async, &Charterer::work, &charterer));
    Tally total;
    for (auto &client : clients) {
        const Tally tally = client.get();
        total.errors += tally.errors;
        std::ranges::copy(tally.milliseconds, std::back_inserter(total.milliseconds));
    }
    return total;
}

/// Connections that other clients open and leave, eight from each of their own addresses.
std::vector<test::RawConnection> openElsewhere(const test::RealService &service, int count)
{
    std::vector<test::RawConnection> connections;
    for (int number = 0; number < count; ++number) {
        const std::string address = "127.0.1." + std::to_string(1 + number / 8);
        connections.emplace_back(service.baseUrl(), address.c_str());
    }
    return connections;
}

/// Sends a byte of a request on each connection every second, until it is destroyed.
class Trickle
{
public:
    explicit Trickle(std::vector<test::RawConnection> &connections)
        : m_thread([this, &connections] {
              // No blank line ends the headers, so the request stays incomplete. At a byte a
              // second, its more than 1,000 bytes outlast the measurement.
              const std::string request =
                  "POST /messagebroker/amf HTTP/1.1\r\nX-Padding: " + std::string(1000, 'x');
              std::unique_lock lock(m_mutex);
              for (size_t sent = 0; !m_isDone && sent < request.size(); ++sent) {
                  for (auto &connection : connections)
                      connection.send(request.substr(sent, 1));
                  // Lets go of the mutex while waiting, so the destructor can set the flag and cut
                  // the second short.
                  m_wake.wait_for(lock, 1s, [this] { return m_isDone; });
              }
          })
    {}

    ~Trickle()
    {
        {
            // The lock must be released before join(), since the thread needs the mutex to wake
            // up.
            const std::scoped_lock lock(m_mutex);
            m_isDone = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_isDone = false;
    // Declared last, so the mutex, the condition and the flag exist before the thread uses them.
    std::thread m_thread;
};

/// How long an ordinary call takes; infinity when it fails.
double millisecondsOfACall(const test::RealService &service)
{
    bool isAnswered = false;
    const double time = millisecondsOf([&] {
        const test::BlockingClient client(service.baseUrl());
        isAnswered = client.doBusiness(InParamOPUserEmailCheck{"nobody@example.com"}).result == 0;
    });
    if (!isAnswered)
        qWarning("The call failed after %.0f ms", time);
    return isAnswered ? time : std::numeric_limits<double>::infinity();
}

/// The median time of a guest sign-in, over a few of them.
double guestSignInMilliseconds(const test::RealService &service)
{
    const test::BlockingClient client(service.baseUrl());
    std::vector<double> samples;
    for (int count = 0; count < 200; ++count) {
        samples.push_back(
            millisecondsOf([&] { client.call("globalservice", "mobileDemoLogin", {"Test"}); }));
    }
    return percentile(samples, 50);
}

/// How much slower a guest sign-in is once many guests have signed in and never come back.
double guestSignInSlowdown(const test::RealService &service)
{
    // Taken before the crowd arrives; 2 ms then and 3 ms afterwards give 1.5.
    const double before = guestSignInMilliseconds(service);
    std::vector<std::future<void>> guests;
    for (int client = 0; client < 8; ++client) {
        guests.push_back(std::async(std::launch::async, [&service] {
            const test::BlockingClient guest(service.baseUrl());
            for (int count = 0; count < 20'000 / 8; ++count)
                guest.call("globalservice", "mobileDemoLogin", {"Test"});
        }));
    }
    for (auto &guest : guests)
        guest.get();
    return guestSignInMilliseconds(service) / before;
}

int run()
{
    Figures figures;
    // One start can meet a disk still busy with what was written before it.
    std::optional<test::RealService> service;
    std::vector<double> starts;
    for (int i = 0; i < STARTS; ++i) {
        // Stops the previous service outside the timing; emplace() would otherwise do it within.
        service.reset();
        starts.push_back(millisecondsOf([&] { service.emplace(); }));
    }
    figures.atMost("Service: ready on an empty folder, median of " + std::to_string(STARTS),
                   percentile(starts, 50), 100, "ms");
    const std::string process = std::to_string(service->processId());
    figures.atMost("Service: resident when idle", residentMegabytes(process), 150, "MB");

    const Tally load = putUnderLoad(*service);
    figures.atMost("Service: errors in " + std::to_string(load.milliseconds.size())
                       + " routes and saves, 32 clients for 20 s",
                   load.errors, 0, "");
    figures.atMost("Service: 95th percentile of those calls", percentile(load.milliseconds, 95),
                   1000, "ms");
    figures.atMost("Service: resident when idle again", residentMegabytes(process), 150, "MB");

    {
        const auto idle = openElsewhere(*service, 64);
        figures.atMost("Service: a normal call while 64 idle connections are held",
                       millisecondsOfACall(*service), 1000, "ms");
    }
    {
        auto slow = openElsewhere(*service, 64);
        const Trickle trickle(slow);
        // Lets each connection get a few bytes across, so the requests have begun when the call is
        // made.
        std::this_thread::sleep_for(3s);
        figures.atMost("Service: a normal call while 64 connections trickle a byte a second",
                       millisecondsOfACall(*service), 1000, "ms");
    }
    // Comes last, for it leaves 20,000 guest sign-ins behind that could weigh on the other
    // figures.
    figures.atMost("Service: a guest sign-in after 20,000 guest sign-ins against one before",
                   guestSignInSlowdown(*service), 2, "x");
    return figures.exitCode();
}

} // namespace
} // namespace brellix::bench

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    return brellix::bench::run();
}
