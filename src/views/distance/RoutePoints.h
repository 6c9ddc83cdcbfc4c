#pragma once

#include "map/GraphicsLayer.h"
#include "map/MapModel.h"

namespace brellix {

/// In the order of the list from which the user chooses.
enum class RouteState { NotAllowed, Allowed, Via };

/// A canal, strait or cape on the map.
struct RoutePointEntry
{
    /// The port id of a via point.
    QString routePointID;
    QString routePointName;
    /// Its code in an exclusion string.
    QString wayPointID;
    /// The lowest zoom level at which it shows.
    int level = 0;
    Marker *graphic = nullptr;
    RouteState state = RouteState::Allowed;
};

/// The route points on the map and the two area rules, from which the exclusions of a distance
/// request are made. Whatever the user changes goes into `excRouteStr` at once, so that it holds
/// for the next request from whichever tab. Drawn by RouteBar.
class RoutePoints : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The route map owns them.")
    Q_PROPERTY(bool aslCheck READ aslCheck NOTIFY areasChanged)
    Q_PROPERTY(bool piracyCheck READ piracyCheck NOTIFY areasChanged)
    Q_PROPERTY(bool isNoteShown READ isNoteShown NOTIFY isNoteShownChanged)

public:
    explicit RoutePoints(MapModel &map);

    const QList<RoutePointEntry> &routeArr() const { return m_routeArr; }
    /// Asks the service for the points. A failure changes nothing.
    void loadRoutePoints();

    bool isShown() const { return m_routeLayer.isVisible(); }
    /// Also loads the points while there are none.
    void setShown(bool shown);

    /// Takes the via points from the rotation, and all states from an estimate that is new.
    void followVoyage();
    void changeRouteState(const QString &routePointID, RouteState state);

    /// Writes into `excRouteStr` what the next request is to avoid.
    void storeExclusions();

    bool aslCheck() const;
    bool piracyCheck() const;
    Q_INVOKABLE void setAslCheck(bool ticked);
    Q_INVOKABLE void setPiracyCheck(bool ticked);

    /// The legend of the three markers.
    bool isNoteShown() const { return m_isNoteShown; }
    Q_INVOKABLE void showRouteNote();

signals:
    void areasChanged();
    /// The user has opened or closed a way, so that `excRouteStr` asks to avoid another set.
    void exclusionsEdited();
    void isNoteShownChanged();

private:
    void buildRouteGraphics(const QVariantList &rows);
    void readStates();
    void reDrawRoutes();
    QString getExRouteListStr() const;
    void setAreas(bool asl, bool piracy);

    MapModel &m_map;
    GraphicsLayer &m_routeLayer;
    QList<RoutePointEntry> m_routeArr;
    int m_estimateSerial = -1;
    /// An opened estimate keeps the exclusions it was saved with until a point is opened or closed.
    bool m_keepsSavedExclusions = false;
    bool m_isNoteShown = false;
};

} // namespace brellix
