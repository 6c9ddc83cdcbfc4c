#pragma once

#include "components/PickList.h"

namespace brellix {

/// A basemap to choose.
struct MapChoice
{
    static constexpr char OFFLINE[] = "offline";
    static constexpr char BING[] = "bing";

    QString id;
    /// The same in every language.
    QString label;
    /// The address of an online tiled map service; "" for the two other kinds.
    QString url;
};

/// The list from which the user picks the basemap.
class MapCallout : public PickList
{
public:
    MapCallout();

    const QList<MapChoice> &mapsList() const { return m_mapsList; }
    /// Ticks the choice with this id.
    void mark(const QString &id);

private:
    QList<MapChoice> m_mapsList;
};

} // namespace brellix
