#pragma once

#include "estimate/VesselObject.h"

#include <optional>

namespace brellix {

struct ShipItem
{
    /// The ship's id; "" for the placeholder that stands for no vessel, or for all of them.
    QString data;
    QString label;

    bool operator==(const ShipItem &) const = default;
};

/// A task type or a quantity unit.
struct DictItem
{
    /// The name; that of a task is also the key of its text.
    QString label;
    /// The id.
    QString data;
    QString remark;

    bool operator==(const DictItem &) const = default;
};

/// What the service's lists mean to a voyage. A reply that is no list counts as an empty one.
namespace Catalogue {

/// The label of the placeholder, in the language of the moment.
QString noVesselLabel();

/// The placeholder, then the ships.
QList<ShipItem> readShipList(const QVariant &reply);
/// The first vessel of the reply, at its economic speeds and consumptions.
std::optional<VesselObject> readVessel(const QVariant &reply);
QList<DictItem> readDictionary(const QVariant &reply, int dictTypeID);

} // namespace Catalogue
} // namespace brellix
