/*
 * Reads what the distance map draws and taps on it as a user would. Readings come from the
 * graphics layers of the current view, while taps turn a point of the map into a position in the
 * window and go through the normal input path.
 */
#include "journeys/MapJourney.h"

#include "views/VoyageTexts.h"

namespace brellix::test {

QStringList MapJourney::portLabels()
{
    QStringList texts;
    for (const Label &label : layer("portsLayer").labels())
        texts.append(label.symbol().text);
    return texts;
}

std::vector<MapPoint> MapJourney::line()
{
    // A route is drawn as a single line, so a second one would mean that an old route was left
    // behind.
    const auto &lines = layer("lineLayer").lines();
    EXPECT_LE(lines.size(), 1U);
    return lines.empty() ? std::vector<MapPoint>() : lines.front().path();
}

QStringList MapJourney::figures()
{
    if (!shows("resultGroup"))
        return {};
    return {text("ttlDistanceLabel"), text("ttlDayLabel")};
}

const RoutePointEntry &MapJourney::routePoint(const QString &name)
{
    // The result refers into the map's own list, so it should be read at once and not kept across
    // a reload of the points. An unknown name throws.
    const QList<RoutePointEntry> &points = routeMap().routePoints()->routeArr();
    const auto point = std::ranges::find(points, name, &RoutePointEntry::routePointName);
    if (point == points.end())
        throw std::out_of_range("No route point is called " + name.toStdString());
    return *point;
}

QPoint MapJourney::positionOf(MapPoint point)
{
    const QPointF corner = bounds("myMap").topLeft();
    return (corner + map().screenPosition(point)).toPoint();
}

void MapJourney::choosePortAction(int number, const QString &key)
{
    // Numbers start at 1 and count markers, not rows: a row without a port has no marker and is
    // skipped.
    tapAt(positionOf(layer("portsLayer").markers().at(number - 1).point()));
    tapText("portActionList/pickRow", Texts::get(key));
}

void MapJourney::chooseRouteState(const QString &name, const QString &key)
{
    tapAt(positionOf(routePoint(name).graphic->point()));
    EXPECT_EQ(text("infoWinTitle"), name);
    tapText("routeStateList/pickRow", Texts::get(key));
}

void MapJourney::photograph(const QString &name)
{
    // The picture is discarded; the call serves to render a frame before the tiles are waited for.
    window().grabWindow();
    EXPECT_TRUE(waitUntil([this] { return !map().isLoadingTiles(); }));
    screenshot(name);
}

RouteMap &MapJourney::routeMap()
{
    // The view is looked up on each call, so the helpers follow the user to another view.
    settle();
    return *app().navigator()->viewNav()->firstView()->routeMap();
}

const GraphicsLayer &MapJourney::layer(const QString &id)
{
    const QList<GraphicsLayer *> layers = map().findChildren<GraphicsLayer *>();
    return **std::ranges::find(layers, id, &MapLayer::id);
}

QStringList rotation()
{
    QStringList names;
    for (const PortObject &row : openEstimate().pData)
        names.append(VoyageTexts::shortPortName(row.PortName));
    return names;
}

} // namespace brellix::test
