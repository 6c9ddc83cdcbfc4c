/*
 * Checks when the map may move by itself. A view the user has panned must survive visits to other
 * screens, a change of speed and the removal of the route, while a new port or a newly calculated
 * route may replace it.
 */
#include "journeys/MapJourney.h"

namespace brellix::test {
namespace {

struct View
{
    MapPoint centre;
    double zoom;

    // Compares exactly, so even a view that was recalculated to nearly the same place counts as
    // changed.
    bool operator==(const View &) const = default;
};

View viewOf(MapJourney &user)
{
    const Viewport &viewport = user.map().camera().viewport();
    return {viewport.centre, viewport.zoom};
}

void pan(MapJourney &user)
{
    const QPoint centre = user.bounds("myMap").center().toPoint();
    user.drag(centre, centre + QPoint(90, 60));
}

void goAndComeBack(MapJourney &user)
{
    for (const char *item : {"menuSetting", "menuHistory"}) {
        user.openMenuItem(item);
        user.tap("tab1");
    }
}

TEST_P(EveryPhone, TheMapKeepsTheUsersViewUntilThePortsOrTheRouteChange)
{
    MapJourney user(GetParam());
    user.startSignedIn();
    pickPorts(user, {"Rotterdam"});
    pan(user);
    const View nearRotterdam = viewOf(user);
    goAndComeBack(user);
    EXPECT_EQ(viewOf(user), nearRotterdam);

    pickPorts(user, {"Singapore"});
    calculate(user);
    const View wholeRoute = viewOf(user);
    pan(user);
    user.map().camera().move(user.bounds("myMap").center(), user.bounds("myMap").center(), 1);
    const View panned = viewOf(user);
    // If the two were equal, a map that fell back to the whole route would pass the comparisons
    // below.
    ASSERT_NE(panned, wholeRoute);
    goAndComeBack(user);
    user.tap("detailBtn");
    user.tap("tab1");
    user.tap("speedSpinner");
    user.tapText("wholeList/spinnerRow", "14");
    user.tap("speedSpinner");
    EXPECT_EQ(viewOf(user), panned);
    user.photograph("distance-view-kept");

    user.tap("RouteBtn");
    user.tap("aslCheck");
    user.tap("RouteBtn");
    goAndComeBack(user);
    // Ticking the area removes the line, yet that alone must not move the map.
    EXPECT_THAT(user.line(), testing::IsEmpty());
    EXPECT_EQ(viewOf(user), panned);

    pickPorts(user, {"Colombo"});
    EXPECT_NE(viewOf(user), panned);
    // Pans again so that the calculation has a view to replace.
    pan(user);
    const View beforeTheRoute = viewOf(user);
    calculate(user);
    EXPECT_NE(viewOf(user), beforeTheRoute);
}

} // namespace
} // namespace brellix::test
