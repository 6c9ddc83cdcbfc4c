/*
 * Turns the command line into an Options value, or ends the process at the first argument that
 * cannot be used. Defaults are handed to the parser as text, so a number left out goes through the
 * same conversion and range check as one that was typed. The defaults of the limits come from
 * freshly made limit structs, which keeps the help text and the values in force in step. The host
 * and the data folder are passed on as typed.
 */
#include "Options.h"

#include <QCommandLineParser>
#include <QStandardPaths>

using namespace std::chrono;

namespace brellix::server {
namespace {

// Callers rely on this not returning: the value they go on to use is valid only because a bad one
// ends here.
[[noreturn]] void reject(const QString &reason)
{
    qWarning("%s", qUtf8Printable(reason));
    std::exit(EXIT_FAILURE);
}

// Both bounds are allowed values. For a highest of 65535, "70000" converts but is out of range,
// while "abc" and a number too big for an int fail in toInt; all three end in the same message.
int wholeNumber(const QCommandLineParser &parser, const QString &flag, int highest, int lowest = 0)
{
    bool isNumber = false;
    const int value = parser.value(flag).toInt(&isNumber);
    if (!isNumber || value < lowest || value > highest)
        reject(QString("--%1 must be a whole number from %2 to %3")
                   .arg(flag)
                   .arg(lowest)
                   .arg(highest));
    return value;
}

std::optional<boost::asio::ip::address> address(const QCommandLineParser &parser,
                                                const QString &flag)
{
    // The proxy flag has no fallback, so absence must be told apart here. Given with an empty
    // value it counts as set, and is refused below.
    if (!parser.isSet(flag))
        return std::nullopt;
    boost::system::error_code error;
    // With the error argument a malformed address is reported in `error` instead of thrown.
    const auto found = boost::asio::ip::make_address(parser.value(flag).toStdString(), error);
    if (error)
        reject(QString("--%1 must be an IP address").arg(flag));
    return found;
}

QCommandLineOption flag(const QString &name, const QString &valueName, const QString &description,
                        const QString &fallback)
{
    // The fallback is used twice: as text in the help, and as what parser.value() gives when the
    // flag is absent.
    return {name, description + " Default: " + fallback, valueName, fallback};
}

// Cuts off fractions: 1500 ms becomes "1". A default below one second would become "0", which
// --request-time refuses.
QString inSeconds(milliseconds time)
{
    return QString::number(duration_cast<seconds>(time).count());
}

} // namespace

Options Options::parse(const QStringList &arguments)
{
    const Sessions::Limits limits;
    const HttpLimits httpLimits;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Answers the calls of Orvo Distance. Its first line of output is its base URL.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        flag("host", "address", "The address to listen on.", "127.0.0.1"),
        flag("port", "number", "The port to listen on; 0 takes a free one.", "8642"),
        flag("data-dir", "folder", "Where accounts and estimates are kept.",
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
        flag("session-idle", "seconds", "How long an unused session lasts.",
             inSeconds(limits.idle)),
        flag("sign-in-grace", "seconds",
             "How soon after another a sign-in must come to leave that one valid.",
             inSeconds(limits.signInGrace)),
        flag("guest-sessions", "number",
             "How many guests may be signed in at once; a new one displaces the longest unused.",
             QString::number(limits.guestCount)),
        flag("request-time", "seconds",
             "How long a client may take to send a whole request, headers and body.",
             inSeconds(httpLimits.requestTime)),
        flag("idle-time", "seconds", "How long an open connection may wait for its next request.",
             inSeconds(httpLimits.idleTime)),
        flag("connections-per-address", "number",
             "How many connections one address may hold open at once.",
             QString::number(httpLimits.connectionsPerAddress)),
        {"proxy",
         "The address of the proxy in front. For a request from it, the client's address is the "
         "last entry of X-Forwarded-For. Default: none, the header is ignored.",
         "address"},
    });
    // Prints and exits by itself for --help, --version and unknown flags. The first argument is
    // taken as the program's name.
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty())
        reject("Unexpected argument " + parser.positionalArguments().first());

    // The initialisers run in the order written, so of several bad numbers the first in this list
    // is reported. Limits without a flag, such as memberCount, keep the defaults of their struct.
    return {
        .host = parser.value("host"),
        .port = wholeNumber(parser, "port", 65535),
        .dataDir = parser.value("data-dir"),
        .sessionLimits = {.idle = seconds(wholeNumber(parser, "session-idle", INT_MAX)),
                          .guestCount = size_t(wholeNumber(parser, "guest-sessions", INT_MAX)),
                          .signInGrace = seconds(wholeNumber(parser, "sign-in-grace", INT_MAX))},
        .httpLimits = {.requestTime = seconds(wholeNumber(parser, "request-time", INT_MAX, 1)),
                       .idleTime = seconds(wholeNumber(parser, "idle-time", INT_MAX)),
                       .connectionsPerAddress =
                           wholeNumber(parser, "connections-per-address", INT_MAX, 1)},
        .proxy = address(parser, "proxy")};
}

} // namespace brellix::server
