#pragma once

#include "components/PickList.h"
#include "voyage/Catalogue.h"

namespace brellix {

/// The user's ships to pick from, behind the placeholder. It follows the ship list and the
/// language.
class VesselList : public PickList
{
    Q_OBJECT

public:
    explicit VesselList(QObject *parent = nullptr);

    /// The ship need not be in the list. One without an id shows as the placeholder.
    void show(const ShipItem &ship);

signals:
    /// The list already shows the ship.
    void shipPicked(const brellix::ShipItem &ship);

private:
    void refresh();

    ShipItem m_shown;
};

} // namespace brellix
