/*
 * Fills the Geography from a shapefile of land and three CSV tables. read hands each row to
 * addPassage, addArea or addChannel, which report bad values through the row, and joins the
 * messages of all sources. Passages and coded areas both become gates, so these are counted after
 * all tables are read. A rejected row is still stored, so the data counts only if read returns an
 * empty text.
 */
#include "seagraph/Geography.h"

#include "shapes/Shapefile.h"
#include "tables/CsvTable.h"

namespace brellix::routing {
namespace {

using server::CsvRow;
using server::visitCsv;

QString readLand(const QString &path, Shape &land)
{
    const auto rings = readShapeParts(path);
    if (!rings)
        return path + ": cannot be read";
    for (const ShapePart &ring : *rings) {
        Line &line = land.emplace_back();
        // Shapefile points have the longitude as x, whereas a Position starts with the latitude.
        for (const QPointF point : ring)
            line.push_back({point.y(), point.x()});
    }
    return {};
}

Position toPosition(CsvRow &row)
{
    return {row.number("lat", -90, 90), row.number("lon", -180, 180)};
}

// Reads points such as `1.2 103.5; 1.3 104`. Each is treated as a small row of its own, so that
// toPosition checks its range, and its rejection must be passed on to the outer row. Even an empty
// text yields one point, though a rejected one, so the line is never empty.
Line toLine(CsvRow &row, const QString &column)
{
    Line line;
    for (const QString &text : row.text(column).split(';')) {
        const QStringList fields = text.split(' ', Qt::SkipEmptyParts);
        CsvRow point({"lat", "lon"}, fields);
        line.push_back(toPosition(point));
        if (fields.size() != 2 || !point.rejection().isEmpty())
            row.reject('"' + text + "\" is not a latitude and a longitude");
    }
    if (line.size() < 2)
        row.reject(column + " must hold at least two points");
    return line;
}

std::vector<Vector> toVectors(const Line &line)
{
    std::vector<Vector> places(line.size());
    std::ranges::transform(line, places.begin(), toVector);
    return places;
}

void addPassage(CsvRow &row, Geography &geography)
{
    const RoutePoint point{
        .id = "RP" + row.text("code").toStdString(),
        .name = row.text("name").toStdString(),
        .position = toPosition(row),
        .wayPointID = std::to_string(row.integer("code", 1, 999999)),
        .minimumZoom = row.integer("zoom", 1, 18),
    };
    // Must come before the point is appended, or each code would clash with itself.
    if (std::ranges::count(geography.routePoints, point.id, &RoutePoint::id) > 0)
        row.reject("the code is already in use");
    geography.routePoints.push_back(point);
    geography.gates.push_back({point.wayPointID, toVectors(toLine(row, "gate")),
                               toVector(point.position), row.number("reach", 0, 1000)});
}

void addArea(CsvRow &row, Geography &geography)
{
    Line outline = toLine(row, "outline");
    // Closes the ring, since sides run only between neighbouring points. front() is valid because
    // toLine returns at least one point.
    outline.push_back(outline.front());
    const QString code = row.text("code");
    const bool hasClearance = !row.text("clearance").isEmpty();
    if (hasClearance && !code.isEmpty())
        row.reject("an area with a code has no clearance");
    // A code makes the area a gate. Without one it is foul ground, with the full SEA_ROOM as
    // clearance unless the table gives another.
    if (!code.isEmpty()) {
        geography.gates.push_back({code.toStdString(), toVectors(outline)});
        return;
    }
    geography.foulGround.push_back(
        {{outline}, hasClearance ? row.number("clearance", LEAST_ROOM, SEA_ROOM) : SEA_ROOM});
}

void addChannel(CsvRow &row, Geography &geography)
{
    const QString through = row.text("through");
    if (through != "yes" && through != "small craft" && !through.isEmpty())
        row.reject("through must be yes, small craft or empty");
    // `small craft` sets both flags, `yes` only the first, and an empty field neither.
    geography.channels.push_back({row.text("name"), row.text("lane").toStdString(),
                                  !through.isEmpty(), through == "small craft",
                                  toLine(row, "line")});
}

} // namespace

QString Geography::read(const QString &landFile, const QString &dataFolder)
{
    const auto readTable = [&](const char *name, const char *header, auto add) {
        return visitCsv(dataFolder + '/' + name, header, [&](CsvRow &row) { add(row, *this); });
    };
    // The list is evaluated in order, and a failure does not stop the later reads, so one run
    // reports the problems of all four sources.
    QStringList errors{
        readLand(landFile, land),
        readTable("passages.csv", "code,name,lat,lon,zoom,reach,gate", addPassage),
        readTable("areas.csv", "name,code,clearance,outline", addArea),
        readTable("channels.csv", "name,lane,through,line", addChannel),
    };
    if (gates.size() > MOST_GATES)
        errors << QString("There may be at most %1 passages and coded areas").arg(MOST_GATES);
    // Sources without errors leave empty texts, which would otherwise be joined to line breaks and
    // look like a failure.
    errors.removeAll(QString());
    return errors.join('\n');
}

} // namespace brellix::routing
