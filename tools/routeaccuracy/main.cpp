/*
 * Compares the distances of SeaRouter with published ones. For each line of the CSV file,
 * splitFields cuts it up, toPair finds the names and numbers, and measure routes the pair and
 * prints the result. The errors and times gathered on the way go to summarise and summariseTimes
 * at the end. One failed row is enough for a failing exit code.
 */
#include "Fail.h"
#include "routing/SeaRouter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace brellix::routing {
namespace {

/// The application's default less anti-piracy routing, which distance tables do not allow for.
constexpr std::string_view EXCLUSIONS = "19665,53829,13567,25091,22445,61705";

struct Pair
{
    QString label;
    Position from;
    Position to;
    double published = 0;
};

/// Published tables quote the fields that hold a comma.
QStringList splitFields(const QString &line)
{
    // Starts with one empty field, because back() needs one to append to. The quotes themselves
    // are dropped: `"Aden, Yemen",12.8` becomes `Aden, Yemen` and `12.8`.
    QStringList fields{QString()};
    bool isQuoted = false;
    for (const QChar c : line) {
        if (c == '"')
            isQuoted = !isQuoted;
        else if (c == ',' && !isQuoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// Finds fields by the names in the header, so columns may come in any order and others may stand
// between them. A missing column has index -1, for which value() gives an empty text. That is no
// number, so the row is unreadable; a missing name only shortens the label.
std::optional<Pair> toPair(const QStringList &columns, const QStringList &fields)
{
    bool isValid = true;
    const auto text = [&](const char *column) { return fields.value(columns.indexOf(column)); };
    const auto number = [&](const char *column) {
        bool parsed = false;
        const double value = text(column).toDouble(&parsed);
        isValid &= parsed;
        return value;
    };
    const Pair pair{text("from_name") + " - " + text("to_name"),
                    {number("from_lat"), number("from_lon")},
                    {number("to_lat"), number("to_lon")},
                    number("nm")};
    // The published distance must be above zero because measure divides by it.
    return isValid && pair.published > 0 ? std::optional(pair) : std::nullopt;
}

/// Prints the row's line and returns its error in per cent, or nothing for a failure.
std::optional<double> measure(const SeaRouter &router, const std::optional<Pair> &pair)
{
    const auto leg =
        pair ? router.route(pair->from, pair->to, router.gatesClosedBy(EXCLUSIONS)) : std::nullopt;
    if (!leg) {
        std::printf("failed\t%s\n", pair ? qUtf8Printable(pair->label) : "unreadable row");
        return std::nullopt;
    }
    // Positive where the route is longer than published: 1030 miles against 1000 give +3.00 %.
    const double error = (leg->distance / pair->published - 1) * 100;
    std::printf("%.1f\t%.0f\t%+.2f %%\t%s\n", leg->distance, pair->published, error,
                qUtf8Printable(pair->label));
    return error;
}

void summarise(std::vector<double> errors, int failures)
{
    std::printf("Routed %zu, failed %d", errors.size(), failures);
    if (!errors.empty()) {
        std::ranges::sort(errors);
        // Reads `errors` in whatever order they have at the time of the call. The index is rounded
        // down, so of ten errors at(50) is errors[5] and at(90) is errors[9]. Any per cent below
        // 100 stays in range.
        const auto at = [&](int percent) { return errors[errors.size() * percent / 100]; };
        // Must be taken before the next sort, which orders by size without the sign. For -3, 1 and
        // 2 the bias is +1, but the median error is 2.
        const double bias = at(50);
        std::ranges::sort(errors, {}, [](double error) { return std::abs(error); });
        std::printf("; median error %.2f %%, 90th percentile %.2f %%, median bias %+.2f %%",
                    std::abs(at(50)), std::abs(at(90)), bias);
    }
    std::printf("\n");
}

// With an even number of times, the median is the upper of the middle two.
void summariseTimes(std::vector<double> milliseconds)
{
    if (milliseconds.empty())
        return;
    std::ranges::sort(milliseconds);
    std::printf("Time per route: median %.2f ms, slowest %.2f ms\n",
                milliseconds[milliseconds.size() / 2], milliseconds.back());
}

int run(const QStringList &arguments)
{
    if (arguments.size() != 2) {
        return fail("Usage: route-accuracy FILE.csv\n"
                    "Compares sea routes with published distances. The file's columns are "
                    "from_name, from_lat, from_lon, to_name, to_lat, to_lon and nm.");
    }
    QFile file(arguments[1]);
    if (!file.open(QFile::ReadOnly))
        return fail(file.fileName() + ": " + file.errorString());

    std::string problem;
    const QString folder = QCoreApplication::applicationDirPath() + "/service-data";
    const auto router = SeaRouter::load(folder.toStdString(), problem);
    if (!router)
        return fail(QString::fromStdString(problem));

    QTextStream stream(&file);
    const QStringList columns = splitFields(stream.readLine());
    std::vector<double> errors;
    std::vector<double> milliseconds;
    int failures = 0;
    for (QString line; stream.readLineInto(&line);) {
        if (line.trimmed().isEmpty())
            continue;
        // The time covers reading the fields and printing the line as well as the routing, and
        // failed rows count too.
        const auto start = std::chrono::steady_clock::now();
        const auto error = measure(*router, toPair(columns, splitFields(line)));
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (error)
            errors.push_back(*error);
        else
            ++failures;
    }
    summarise(errors, failures);
    summariseTimes(milliseconds);
    return failures > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace
} // namespace brellix::routing

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    return brellix::routing::run(QCoreApplication::arguments());
}
